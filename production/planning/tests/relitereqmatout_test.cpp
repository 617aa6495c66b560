// test-label: db
// "Produção > Relatórios > Outros": the work sites' requisition items and
// the purchase entry items, then the requisitions per work site and
// product, the purchases per customer, supplier and product and the
// requisitions per product, on fixed expected files; which filters reach
// the purchases; a refused end date; the right a fresh installation leaves
// to grant.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>

#include "production/planning/relitereqmatout.h"
#include "production/planning/tests/banco_relatorios_requisicao.h"

namespace {

const QStringList kMenuRelIteReqMatOut = {"Produção", "Relatórios", "Outros"};

// Work site Corte (7) of customer Alfa gets 10 + 5 of product A (posted) and
// 3 of B (not posted, stretch 1, carrier 30, sub-contract 1); Costura (8)
// of customer Beta gets 2 of C and 1 of E, another product described
// "Produto A" (posting empty).  Purchases: 20 of B from Aço Forte for Alfa,
// 6 of C from Aço Forte for Beta.
class RelIteReqMatOutForm : public RelatoriosRequisicaoBanco {
protected:
  void SetUp() override {
    RelatoriosRequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    Direito(QStringLiteral("RelIteReqMatOut"), true);
    SaidaEmArquivo("RelIteReqMatOut.ini");
    Preparar(
        "alter table pedent add column codcli integer, add column codtra integer, add column plavei character(8), "
        "add column mot character(40);"
        "insert into cliente (cod, fan) values (1, 'Construtora Alfa'), (2, 'Construtora Beta');"
        "insert into forneced (cod, fan) values (30, 'Aço Forte');"
        "insert into trecho (cod, tre, codcencus) values (1, 'Km 10 a 20', 7);"
        "insert into subemp (cod, subemp) values (1, 'Fundações');"
        "insert into mercador (cod, codbar, mer, uni, ativo) values (5, 'EEE', 'Produto A', 'CX', 1);"
        "insert into reqmat (cod, dat, entsai, pen, codcat, codcencus, codcli, bai) values "
        "(40, '2026-03-02', 'S', 1, 1, 7, 1, 1);"
        "insert into reqmat (cod, dat, entsai, pen, codcat, codcencus, codcli, codtre, codtra, codsubemp, bai) values "
        "(41, '2026-03-03', 'S', 1, 1, 7, 1, 1, 30, 1, 0);"
        "insert into reqmat (cod, dat, entsai, pen, codcat, codcencus, codcli) values "
        "(42, '2026-03-04', 'S', 1, 2, 8, 2);"
        "insert into itereqma (codreqmat, codmer, qua, val) values (40, 1, 10, 1), (40, 1, 5, 1), (41, 2, 3, 1), "
        "(42, 3, 2, 1), (42, 5, 1, 1);"
        "insert into pedent (cod, dat, numnot, codcat, codfor, codcli) values "
        "(80, '2026-03-02', '1001', 1, 30, 1), (81, '2026-03-05', '1002', 2, 30, 2);"
        "insert into itepeden (codped, codmer, qua) values (80, 2, 20), (81, 3, 6)");
  }
  QByteArray Relatorio(const std::function<void(TRelIteReqMatOut&)>& preencher) {
    return Rodar<TRelIteReqMatOut>(kMenuRelIteReqMatOut, preencher,
                                   [](TRelIteReqMatOut& f) { f.BitBtn1->click(); })
        .value(0);
  }
};

TEST_F(RelIteReqMatOutForm, FiveSectionsAccumulatePerSiteCustomerAndProduct) {
  CompararComDourado(Relatorio([](TRelIteReqMatOut&) {}),
                     QStringLiteral("production/planning/tests/dados/relitereqmatout.txt"));
}

TEST_F(RelIteReqMatOutForm, FiltersReachThePurchasesOnlyForCustomerCategoryAndDates) {
  struct Caso {
    std::function<void(TRelIteReqMatOut&)> preencher;
    const char* dourado;
  };
  const Caso casos[] = {
      {[](TRelIteReqMatOut& f) { f.eCodCli->setText("1"); }, "relitereqmatout_cliente.txt"},
      {[](TRelIteReqMatOut& f) { f.eCodCenCus->setText("8"); }, "relitereqmatout_centro.txt"},
      {[](TRelIteReqMatOut& f) { f.cbBaiNao->setChecked(true); }, "relitereqmatout_nao_baixada.txt"},
      {[](TRelIteReqMatOut& f) {
         f.eDatIni->setText("03/03/2026");
         f.eDatFin->setText("04/03/2026");
       },
       "relitereqmatout_datas.txt"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dourado);
    CompararComDourado(Relatorio(c.preencher), QStringLiteral("production/planning/tests/dados/") + c.dourado);
  }
}

TEST_F(RelIteReqMatOutForm, AStartWithAnInvalidEndIsRefusedBeforeTheRun) {
  const QList<QByteArray> textos = Rodar<TRelIteReqMatOut>(
      kMenuRelIteReqMatOut,
      [this](TRelIteReqMatOut& f) {
        f.eDatIni->setText("01/03/2026");
        f.eDatFin->setText("31/02/2026");
        dialogos.EsperarMensagem("A data final não é válida", 1);
      },
      [](TRelIteReqMatOut& f) { f.BitBtn1->click(); }, 0);
  EXPECT_TRUE(textos.isEmpty());
}

TEST_F(RelIteReqMatOutForm, TheRowNeedsTheRightAFreshInstallationLeavesToGrant) {
  Direito(QStringLiteral("RelIteReqMatOut"), false);
  dialogos.EsperarMensagem("Você não tem permissão", 1);
  AbrirPeloMenuPrincipal(kMenuRelIteReqMatOut, [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
