// test-label: db
// Receiving a bank return with the right to prepare the next remittance:
// instalment 3 of 10 received queues instalment 4 and, overdue, postpones it
// to today + 10 through the postponement dialog run without showing it;
// with a wallet asked, an instalment of another wallet is not queued.
#include <gtest/gtest.h>

#include "business/tests/banco_financeiro.h"
#include "finance/collection/recebimento_retorno.h"
#include "finance/receivables/registro.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/saldo_conta_teste.h"

namespace {

class RetornoProximaParcelaTeste : public BancoFinanceiro {
protected:
  void SetUp() override {
    BancoFinanceiro::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosReceber();
    auxRecNovRetorno_ = AuxRecNov;
    AuxRecNov = true;
    Preparar("insert into banco (cod, ban) values (1001, 'Conta 1');"
             "insert into cc (cod, cc, sal, salblo, salexp) values (1, '12345', 0, 0, 0);"
             "insert into cliente (cod, raz, fan) values (5, 'Padaria', 'PADARIA');"
             "insert into receber (cod, codcli) values (3, 5)");
    // Ten monthly instalments of 100,00; the 4th (due 01/06/2026) is overdue on 10/06/2026.
    for (int i = 1; i <= 10; ++i)
      Preparar(QStringLiteral("insert into parrec (cod, codrec, numpar, datven, vlrpag, pag, numblo) values "
                              "(%1, 3, '%2', date '2026-02-01' + interval '%3 month', 100, 0, '00000%1')")
                   .arg(600 + i)
                   .arg(i)
                   .arg(i));
  }
  void TearDown() override {
    AuxRecNov = auxRecNovRetorno_;
    BancoFinanceiro::TearDown();
  }
  std::vector<LinhaRetorno> LinhaDaTerceira() {
    LinhaRetorno l;
    l.SerCodMov = QStringLiteral("06");
    l.NosNum = QStringLiteral("00000603");
    l.CodParRec = 603;
    l.ValOri = l.ValPag = Decimal(100);
    l.DatRec = QDate(2026, 6, 8);
    l.DatLanCc = QDate(2026, 6, 9);
    return {l};
  }
  bool auxRecNovRetorno_ = false;
};

TEST_F(RetornoProximaParcelaTeste, TerceiraRecebidaPreparaAQuartaProrrogada) {
  PedidoRecebimentoRetorno pedido;
  pedido.banco = QStringLiteral("756");
  pedido.conta = 1;
  pedido.gerarRemessa = true;
  std::vector<LinhaRetorno> linhas = LinhaDaTerceira();
  const ResultadoRecebimentoRetorno r = ReceberLinhasRetorno(linhas, pedido);
  EXPECT_EQ(linhas[0].DesSit, "Recebida");
  EXPECT_EQ(r.remessa, QStringList{"604"});
  // Postponed: the new due date is the instalment's postponed date.
  EXPECT_EQ(Texto("select coalesce(datpro::text, '-') from parrec where cod = 604"), "2026-06-20");
  EXPECT_EQ(Texto("select coalesce(datpro::text, '-') from parrec where cod = 605"), "-");
  EXPECT_TRUE(ConferirSaldoConta(1));
}

TEST_F(RetornoProximaParcelaTeste, SemODireitoOuDeOutraCarteiraNadaSePrepara) {
  Preparar("insert into dadcobrec (codparrec, car) values (604, '2')");
  PedidoRecebimentoRetorno pedido;
  pedido.banco = QStringLiteral("756");
  pedido.conta = 1;
  pedido.gerarRemessa = true;
  pedido.carteira = QStringLiteral("1");
  std::vector<LinhaRetorno> linhas = LinhaDaTerceira();
  // The next one of wallet 1 or without wallet is the 5th.
  EXPECT_EQ(ReceberLinhasRetorno(linhas, pedido).remessa, QStringList{"605"});
  pedido.gerarRemessa = false;
  std::vector<LinhaRetorno> outra = LinhaDaTerceira();
  outra[0].CodParRec = 606;
  outra[0].NosNum = QStringLiteral("00000606");
  EXPECT_TRUE(ReceberLinhasRetorno(outra, pedido).remessa.isEmpty());
  EXPECT_EQ(Texto("select coalesce(datpro::text, '-') from parrec where cod = 604"), "-");
}

}  // namespace
