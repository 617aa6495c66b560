// test-label: db
// "Produção > Relatórios > Envio de Produção por Etapa": pieces sent into one
// stage per day and reference with the transfers that carried them, the
// stage it requires and the period that needs both of its dates.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

#include "foundation/geral/edit_find.h"
#include "production/planning/relproeta.h"
#include "production/planning/tests/banco_relatorios_requisicao.h"

namespace {

const QStringList kMenuRelProEta = {"Produção", "Relatórios", "Envio de Produção por Etapa"};

// Into "Costura" (6): on 02/03 transfers 71 (10 A) and 72 (5 A, 3 B); on
// 03/03 transfer 73 (7 A).  Transfer 74 went into "Corte" (5).
class RelProEtaForm : public RelatoriosRequisicaoBanco {
protected:
  void SetUp() override {
    RelatoriosRequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    Direito(QStringLiteral("RelProEta"), true);
    SaidaEmArquivo("RelProEta.ini");
    Preparar(
        "insert into opepro (cod, opepro) values (5, 'Corte'), (6, 'Costura');"
        "insert into transfer (cod, codpedpro, dat, codetades, sitdes) values (71, 900, '2026-03-02', 6, 1), "
        "(72, 901, '2026-03-02', 6, 1), (73, 900, '2026-03-03', 6, 1), (74, 900, '2026-03-02', 5, 1);"
        "insert into itetra (codtra, codmer, qua) values (71, 1, 10), (72, 1, 5), (72, 2, 3), (73, 1, 7), (74, 1, 40)");
  }
  QByteArray Relatorio(const QString& etapa, const QString& ref, const QString& ini, const QString& fim) {
    return Rodar<TRelProEta>(kMenuRelProEta, [&](TRelProEta& f) {
             f.eCodEta->SetText(etapa);
             f.eCodMer->SetText(ref);
             f.eDatIni->setText(ini);
             f.eDatFin->setText(fim);
           }, [](TRelProEta& f) { f.bPes->click(); }).value(0);
  }
};

TEST_F(RelProEtaForm, OneLinePerDayAndReferenceWithItsTransfers) {
  CompararComDourado(Relatorio("6", "", "", ""), QStringLiteral("production/planning/tests/dados/relproeta.txt"));
}

TEST_F(RelProEtaForm, ProductAndPeriodFilters) {
  struct Caso {
    const char *ref, *ini, *fim, *total;
    const char* cabecalho;
  } casos[] = {
      {"", "03/03/2026", "31/03/2026", "     7", "Data...: 03/03/2026  31/03/2026"},
      // A mistyped end leaves the period out, as a missing start does.
      {"", "03/03/2026", "31/13/2026", "    25", nullptr},
      {"", "", "31/03/2026", "    25", nullptr},
      {"BBB", "", "", "     3", "Produto: BBB  Produto B"},
  };
  for (const Caso& c : casos) {
    const QByteArray texto = Relatorio("6", c.ref, c.ini, c.fim);
    EXPECT_TRUE(texto.contains("Total Geral:" + QByteArray(47, ' ') + c.total)) << c.ini << c.fim << texto.toStdString();
    if (c.cabecalho) EXPECT_TRUE(texto.contains(c.cabecalho)) << texto.toStdString();
    else EXPECT_FALSE(texto.contains("Data...:")) << texto.toStdString();
  }
}

TEST_F(RelProEtaForm, WithoutAStageNothingIsPrinted) {
  Rodar<TRelProEta>(kMenuRelProEta, [this](TRelProEta& f) {
    f.eCodEta->SetText("");
    dialogos.EsperarMensagem("É necessário informar uma etapa", 1);
  }, [](TRelProEta& f) { f.bPes->click(); }, 0);
}

TEST_F(RelProEtaForm, TheRowNeedsTheRightAFreshInstallationLeavesToGrant) {
  Direito(QStringLiteral("RelProEta"), false);
  dialogos.EsperarMensagem("Você não tem permissão", 1);
  AbrirPeloMenuPrincipal(kMenuRelProEta, [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
