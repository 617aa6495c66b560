// test-label: db
// The slip change log: the row a deleted or changed instalment leaves in
// BloAlt, its eleven lines, and the instalments that leave none.
#include <gtest/gtest.h>

#include <QDateTime>

#include "finance/collection/alteracao_boleto.h"
#include "foundation/db/conexao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/banco_teste.h"

namespace {

class AlteracaoBoletoTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    salvo = Pg;
    Pg.gNomeComputador = QStringLiteral("CAIXA02");
    Pg.gUsuario = QStringLiteral("Márcia");
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 9), QTime(14, 5, 7, 250)); });
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    Pg = salvo;
    BancoTeste::TearDown();
  }
  tPg salvo;
};

TEST_F(AlteracaoBoletoTeste, GravaUmaLinhaComAsOnzeLinhasDoMotivo) {
  RegistrarAlteracaoBoleto("00012345678", "17", "Padaria São João", "301", "1.234,56", "10/04/2026",
                           "Excluiu a parcela");
  ASSERT_EQ(Contar("select count(*) from bloalt"), 1);
  EXPECT_EQ(Texto("select datalt::text from bloalt"), "2026-03-09");
  EXPECT_EQ(Texto("select trim(numblo) from bloalt"), "00012345678");
  EXPECT_EQ(Texto("select obs from bloalt"),
            QStringLiteral("Cliente.....: 17-Padaria São João\r\n"
                           "Cód Receber.: 301\r\n"
                           "Vlr Parcela.: 1.234,56\r\n"
                           "Vcto Parcela: 10/04/2026\r\n"
                           "Novo Boleto.: \r\n"
                           "=======\r\n"
                           "Motivo........: Excluiu a parcela\r\n"
                           "=======\r\n"
                           "Hora Alteração: 14:05:07\r\n"
                           "Computador....: CAIXA02\r\n"
                           "Usuário.......: Márcia\r\n"));
}

TEST_F(AlteracaoBoletoTeste, ValorDaParcelaLidoComoDinheiro) {
  struct Caso { const char* texto; const char* linha; };
  const Caso casos[] = {
      {"1.234,56", "Vlr Parcela.: 1.234,56"},
      {"1234,5", "Vlr Parcela.: 1.234,50"},
      {" 80 ", "Vlr Parcela.: 80,00"},
      {"doze reais", "Vlr Parcela.: 0,00"},
      {"", "Vlr Parcela.: 0,00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const QString obs = TextoAlteracaoBoleto("1", "A", "2", QString::fromUtf8(c.texto), "01/01/2026", "M",
                                             QTime(8, 0));
    EXPECT_EQ(obs.split("\r\n").value(2), QString::fromUtf8(c.linha));
  }
}

TEST_F(AlteracaoBoletoTeste, SemNumeroDeBoletoNadaEhGravado) {
  for (const char* numero : {"", "   "}) {
    RegistrarAlteracaoBoleto(numero, "17", "Padaria", "301", "10,00", "10/04/2026", "Excluiu a parcela");
  }
  EXPECT_EQ(Contar("select count(*) from bloalt"), 0);
}

// The row joins the caller's transaction: a rollback takes it away.
TEST_F(AlteracaoBoletoTeste, LinhaSegueATransacaoDoChamador) {
  conexao->StartTransaction();
  RegistrarAlteracaoBoleto("555", "17", "Padaria", "301", "10,00", "10/04/2026", "Alterou Valor das parcelas");
  EXPECT_EQ(Contar("select count(*) from bloalt"), 1);
  conexao->Rollback();
  EXPECT_EQ(Contar("select count(*) from bloalt"), 0);
}

}  // namespace
