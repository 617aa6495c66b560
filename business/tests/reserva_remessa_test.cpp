// The fixed-width remittance file of goods reservations.
#include <QFile>
#include <gtest/gtest.h>

#include "business/reserva_remessa.h"
#include "foundation/ini/cp1252.h"
#include "testsupport/pasta_teste.h"

namespace {
QStringList LinhasRemessa(const char* nome) {
  QFile f(PastaTeste::Fontes() + "/business/tests/dados/reserva/" + nome);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return Cp1252::Decodificar(f.readAll()).remove(u'\r').split(u'\n');
}

TEST(RemessaReserva, HeadersItemsAndTheLastLine) {
  const auto remessas = LerRemessaReserva(LinhasRemessa("remessa9.txt"));
  ASSERT_EQ(remessas.size(), 2u);
  EXPECT_EQ(remessas[0].numero, "0001234");
  EXPECT_EQ(remessas[0].data, QDate(2026, 6, 10));
  ASSERT_EQ(remessas[0].itens.size(), 2u);
  EXPECT_EQ(remessas[0].itens[0].codigoExterno, "000123");
  EXPECT_DOUBLE_EQ(remessas[0].itens[0].quantidadePedida, 1234.5);
  EXPECT_DOUBLE_EQ(remessas[0].itens[0].quantidadeEntregue, 10.25);
  EXPECT_EQ(remessas[1].numero, "55");
  EXPECT_EQ(remessas[1].data, QDate(2026, 6, 11));
  // The file's last line, without a line end, is an item too.
  ASSERT_EQ(remessas[1].itens.size(), 1u);
  EXPECT_DOUBLE_EQ(remessas[1].itens[0].quantidadeEntregue, 3);
}

TEST(RemessaReserva, OperationFromTheFileName) {
  const std::pair<const char*, int> casos[] = {
      {"remessa6.txt", 6}, {"remessa9.txt", 9}, {"r69.txt", 9}, {"remessa.txt", 0}};
  for (const auto& [nome, operacao] : casos) EXPECT_EQ(OperacaoRemessaReserva(nome), operacao) << nome;
}
}  // namespace
