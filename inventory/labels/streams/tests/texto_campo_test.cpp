// test-label: unit
// A field's value into printed lines: word wrap, PPLA's break at CR, and
// the "d" and "i" options.
#include <gtest/gtest.h>

#include <QStringList>

#include "inventory/labels/streams/texto_campo.h"

namespace {
QStringList Quebrar(QString texto, int tamanho, int linhas, bool cr) {
  QStringList r;
  for (; !texto.isEmpty() && linhas > 0; --linhas) r << TomarLinhaEtiqueta(texto, tamanho, cr);
  return r;
}

TEST(TextoCampoEtiqueta, QuebraPorPalavrasSemPassarDoLimite) {
  const struct {
    const char* texto;
    int tamanho, linhas;
    bool cr;
    QStringList esperado;
  } casos[] = {
      // the length test counts the line and the next word without the blank
      {"aaaaa bbbbb ccccc ddddd eeeee", 12, 2, true, {"aaaaa bbbbb", "ccccc ddddd"}},
      {"CAMISA POLO MANGA CURTA", 10, 2, false, {"CAMISA", "POLO MANGA"}},
      {"PALAVRACOMPRIDA curta", 5, 3, false, {"PALAVRACOMPRIDA", "curta"}},
      {"Pedido.:12\rCliente:3\rQtde...:4\r", 10000, 5, true, {"Pedido.:12", "Cliente:3", "Qtde...:4"}},
      // a CR beyond the line's length waits for a line where it fits
      {"ab cd\ref", 3, 3, true, {"ab", "cd", "ef"}},
      {"Pedido.:12\rCliente:3", 10000, 5, false, {"Pedido.:12\rCliente:3"}},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Quebrar(c.texto, c.tamanho, c.linhas, c.cr), c.esperado) << c.texto;
}

TEST(TextoCampoEtiqueta, OpcoesInteiroEDigitos) {
  const struct {
    const char* valor;
    bool inteiro, digitos, inverter;
    const char* esperado;
  } casos[] = {
      {"12,50", true, false, false, "12"},   {"-3,5", true, false, false, "-3,5"},
      {"abc", true, false, false, "abc"},    {"12,50", false, true, false, "1250"},
      {"1.234,50", false, true, true, "054321"}, {"12,50", false, true, true, "0521"},
      {"7", false, true, true, "7"},         {"12,99", true, true, true, "21"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(AplicarOpcoesCampo(c.valor, c.inteiro, c.digitos, c.inverter), c.esperado) << c.valor;
}
}  // namespace
