// test-label: unit
// The server's answer as the sale import reads it.
#include <gtest/gtest.h>

#include "foundation/db/tests/qstring_gtest.h"
#include "business/resposta_venda.h"

namespace {

TEST(RespostaVenda, ChavesItensELinhasNaOrdem) {
  const auto linhas = LerRespostaVenda(
      "cidade=Cod=7\tCid=Lages\tUf=SC\t\r\n"
      "pais=Cod=1058\tPai=Brasil\t\r\n"
      "Cliente=COD=5\t\tObs=linha 1\x01linha 2\t\r\n"
      "pedsai=ValBru=10,5\tValLiq=10\t\r\n");
  ASSERT_EQ(linhas.size(), 4u);
  EXPECT_EQ(linhas[0].chave, "CIDADE");
  EXPECT_EQ(linhas[0].Valor("cid"), "Lages");
  EXPECT_EQ(linhas[1].Valor("PAI"), "Brasil");
  EXPECT_EQ(linhas[2].chave, "CLIENTE");
  EXPECT_EQ(linhas[2].Valor("cod"), "5");
  EXPECT_EQ(linhas[2].itens.size(), 2u);                     // the empty item skipped
  EXPECT_EQ(linhas[2].Valor("obs"), "linha 1\r\nlinha 2");   // code 1 is a line break
  EXPECT_EQ(linhas[2].Valor("Fan"), "");                     // missing: empty
  EXPECT_EQ(linhas[3].chave, "PEDSAI");
  EXPECT_EQ(linhas[3].Valor("ValBru"), "10,5");
}

TEST(RespostaVenda, PrimeiraLinhaVaziaEAcentosDaPaginaDeCodigo) {
  const auto linhas = LerRespostaVenda(QByteArray("\r\nCLIENTE=Raz=Jo\xe3o\t\r\n"));
  ASSERT_EQ(linhas.size(), 2u);
  EXPECT_TRUE(linhas[0].vazia);
  EXPECT_FALSE(linhas[1].vazia);
  EXPECT_EQ(linhas[1].Valor("raz"), "João");
  EXPECT_TRUE(LerRespostaVenda({}).empty());
}

TEST(RespostaVenda, ValorComIgualMantemORestoELinhaSemFimCr) {
  const auto linhas = LerRespostaVenda("MERCADOR=mer=A=B\tcod=3\nITEPEDSA=codmer=3");
  ASSERT_EQ(linhas.size(), 2u);
  EXPECT_EQ(linhas[0].Valor("mer"), "A=B");
  EXPECT_EQ(linhas[1].chave, "ITEPEDSA");
  EXPECT_EQ(linhas[1].Valor("codmer"), "3");
}

}  // namespace
