// test-label: unit
// The weight read from what the scale sent in the last second.
#include <gtest/gtest.h>

#include "production/orders/pesagem.h"

namespace {

const QString STX(QChar(2));
const QString CR(QChar(13));

struct CasoQuadro {
  const char* nome;
  QString recebido;
  const char* peso;
};

TEST(PesoDoQuadro, TabelaDeQuadros) {
  const QString quadro = STX + "`0001250" + CR;
  const QString outro = STX + "`0002000" + CR;
  const CasoQuadro casos[] = {
      {"um quadro e o início do próximo", STX + "`0001250" + CR + STX + "`00", "12,50"},
      {"sem STX", "`0001250" + CR + "`00", "0,00"},
      {"caracteres que não são número", STX + "`00a1250" + CR + STX, "0,00"},
      {"menos de 40 caracteres", quadro + "x", "12,50"},
      {"dois quadros inteiros na janela: o primeiro", quadro + outro + "x", "12,50"},
      {"a janela de 40 termina antes do último caractere", QString(30, u'x') + quadro + outro + STX, "12,50"},
      {"o quadro que ficou antes da janela não conta", quadro + QString(45, u'x'), "0,00"},
      {"peso de milhares", STX + "`0123456" + CR + STX, "1.234,56"},
      {"vazio", QString(), "0,00"},
  };
  for (const CasoQuadro& c : casos)
    EXPECT_EQ(PesoDoQuadro(c.recebido).Formatar(2, true), QString::fromUtf8(c.peso)) << c.nome;
}

}  // namespace
