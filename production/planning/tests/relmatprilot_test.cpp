// test-label: db
// "Produção > Relatórios > Matéria Prima por Lote": each purchased batch with
// the requisitions that consumed it (matched by the product bought under
// it), the order's first-stage pieces and the consumption per piece, the
// total and the balance, on fixed expected files; a requisition made after
// the form opened counts; the right a fresh installation leaves to grant.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QPushButton>

#include "foundation/geral/edit_find.h"
#include "production/planning/relmatprilot.h"
#include "production/planning/tests/banco_relatorios_requisicao.h"

namespace {

const QStringList kMenuRelMatPriLot = {"Produção", "Relatórios", "Matéria Prima por Lote"};

// Product B bought in batches L100 (100), L150 (50) and L200 (40), and once
// without a batch; inactive product D bought in batch L300.  Order 900
// consumed 30 of L100 (60 pieces in its first stage), order 901 25 of L100
// (no transfers), order 903 12.5 of L150 (50 pieces in the first stage, 10
// more in a later one).
class RelMatPriLotForm : public RelatoriosRequisicaoBanco {
protected:
  void SetUp() override {
    RelatoriosRequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    Direito(QStringLiteral("RelMatPriLot"), true);
    SaidaEmArquivo("RelMatPriLot.ini");
    Preparar(
        "insert into mercador (cod, codbar, mer, uni, ativo) values (4, 'DDD', 'Produto D', 'KG', 0);"
        "insert into pedent (cod, dat, numnot, codcat) values (80, '2026-03-01', '555', 1), (81, '2026-03-02', '556', 1);"
        "insert into itepeden (codped, codmer, qua, numlot) values (80, 2, 100, 'L100'), (80, 2, 50, 'L150'), "
        "(81, 2, 40, 'L200'), (81, 2, 5, null), (81, 4, 10, 'L300');"
        "insert into reqmat (cod, dat, entsai, pen, codcat, codpedpro, notfis) values "
        "(90, '2026-03-05', 'S', 1, 1, 900, 'NF1'), (91, '2026-03-06', 'S', 1, 1, 901, 'NF2'), "
        "(93, '2026-03-07', 'S', 1, 1, 903, 'NF3'), (94, '2026-03-07', 'S', 1, 1, 904, 'NF4');"
        "insert into itereqma (codreqmat, codmer, qua, val, numlot) values (90, 2, 30, 1, 'L100'), "
        "(91, 2, 25, 1, 'L100'), (93, 2, 12.5, 1, 'L150'), (94, 4, 3, 1, 'L300');"
        "insert into transfer (cod, codpedpro, sitdes) values (70, 900, 0), (71, 903, 0), (72, 903, 1);"
        "insert into itetra (codtra, codmer, qua) values (70, 1, 60), (71, 3, 20), (71, 3, 30), (72, 3, 10)");
  }
  QByteArray Relatorio(const std::function<void(TRelMatPriLot&)>& preencher) {
    return Rodar<TRelMatPriLot>(kMenuRelMatPriLot, preencher, [](TRelMatPriLot& f) { f.BitBtn1->click(); })
        .value(0);
  }
};

TEST_F(RelMatPriLotForm, BatchesWithTheirConsumptionTotalAndBalance) {
  // Made after the form opened: counted at the consultation.
  const QByteArray texto = Relatorio([this](TRelMatPriLot&) {
    Preparar("insert into reqmat (cod, dat, entsai, pen, codcat, codpedpro, notfis) values "
             "(95, '2026-03-09', 'S', 1, 1, 905, 'NF5');"
             "insert into itereqma (codreqmat, codmer, qua, val, numlot) values (95, 2, 4, 1, 'L200')");
  });
  CompararComDourado(texto, QStringLiteral("production/planning/tests/dados/relmatprilot.txt"));
}

TEST_F(RelMatPriLotForm, APurchaseIntervalWithoutBatchesSaysSo) {
  const QByteArray texto = Relatorio([](TRelMatPriLot& f) { f.eDatPedEnt->SetText("01/01/2026 a 31/01/2026"); });
  CompararComDourado(texto, QStringLiteral("production/planning/tests/dados/relmatprilot_vazio.txt"));
}

// Where the installation declared collections, their filter is offered
// and restricts the batches; elsewhere the field is not shown.
TEST_F(RelMatPriLotForm, TheCollectionFilterExistsOnlyWhereCollectionsAreDeclared) {
  Rodar<TRelMatPriLot>(kMenuRelMatPriLot, [](TRelMatPriLot& f) { EXPECT_TRUE(f.eCodColMer->isHidden()); },
                       [](TRelMatPriLot&) {}, 0);
  Preparar("create table colmer (cod integer primary key, colmer character(30));"
           "alter table mercador add column codcolmer integer;"
           "insert into colmer values (1, 'Inverno'), (2, 'Verão');"
           "update mercador set codcolmer = 2 where cod = 2");
  const QByteArray texto = Relatorio([](TRelMatPriLot& f) {
    EXPECT_FALSE(f.eCodColMer->isHidden());
    f.eCodColMer->SetText("1");
  });
  // The text output folds accents.
  EXPECT_TRUE(texto.contains("Colecao: 1 - Inverno\r\n====")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("\r\nNao existem informacoes que satisfacam a filtragem informada.")) << texto.toStdString();
}

TEST_F(RelMatPriLotForm, TheRowNeedsTheRightAFreshInstallationLeavesToGrant) {
  Direito(QStringLiteral("RelMatPriLot"), false);
  dialogos.EsperarMensagem("Você não tem permissão", 1);
  AbrirPeloMenuPrincipal(kMenuRelMatPriLot, [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
