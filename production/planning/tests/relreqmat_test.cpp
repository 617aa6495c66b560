// test-label: db
// "Produção > Relatórios > Requisição de Materiais" (also under
// "Comercial"): one line per requisition with its matching items' value and
// quantity, signed general totals and totals per cost centre, on fixed
// expected files; the conditions its filters make.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

#include "production/planning/painel_filtro_requisicao.h"
#include "production/planning/relreqmat.h"
#include "production/planning/tests/banco_relatorios_requisicao.h"

namespace {

const QStringList kMenuRelReqMat = {"Produção", "Relatórios", "Requisição de Materiais"};

class RelReqMatForm : public RelatoriosRequisicaoBanco {
protected:
  void SetUp() override {
    RelatoriosRequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    SaidaEmArquivo("RelReqMat.ini");
    // A: an output of 3 x 10,00 and 2 x 5,00 at Corte; B: an entry of 4 x
    // 2,50 at Costura; C: an output stored in lower case of 2.5 x 2,00 at
    // Corte; D: an entry without a cost centre.
    ReqMat("S", "1:3:10 2:2:5", "7");
    ReqMat("E", "1:4:2.5", "8");
    ReqMat("s", "3:2.5:2", "7", "2026-03-12");
    ReqMat("E", "3:1:1");
  }
  QByteArray Relatorio(const std::function<void(tRelReqMat&)>& preencher) {
    const QList<QByteArray> textos = Rodar<tRelReqMat>(kMenuRelReqMat, preencher, [](tRelReqMat& f) { f.bImp->click(); });
    return textos.value(0);
  }
};

TEST_F(RelReqMatForm, OutputsLowerTheTotalsInEitherCaseAndCentresTruncate) {
  CompararComDourado(Relatorio([](tRelReqMat&) {}), QStringLiteral("production/planning/tests/dados/relreqmat.txt"));
}

TEST_F(RelReqMatForm, ASectionFilterSumsOnlyTheMatchingItems) {
  Preparar("update mercador set codsecmer = 1 where cod = 1");
  const QByteArray texto = Relatorio([](tRelReqMat& f) { f.pDad->eCodSecMer->setText("1"); });
  CompararComDourado(texto, QStringLiteral("production/planning/tests/dados/relreqmat_secao.txt"));
}

TEST_F(RelReqMatForm, NothingMatchingEndsSilently) {
  const QList<QByteArray> textos = Rodar<tRelReqMat>(
      kMenuRelReqMat, [](tRelReqMat& f) { f.pDad->eCodCenCus->setText("99"); },
      [](tRelReqMat& f) { f.bImp->click(); }, 0);
  EXPECT_TRUE(textos.isEmpty());
}

TEST_F(RelReqMatForm, ACodeFieldTakesOnlyNumbers) {
  Rodar<tRelReqMat>(kMenuRelReqMat, [](tRelReqMat& f) {
    QTest::keyClicks(f.pDad->eCodCat, "1 or 1=1");
    EXPECT_EQ(f.pDad->eCodCat->text(), "111");  // only the digits
    f.pDad->eCodCenCus->setText("7");
    EXPECT_EQ(f.pDad->eCenCus->text(), "Corte");
    f.pDad->eCodCenCus->setText("70");
    EXPECT_EQ(f.pDad->eCenCus->text(), "não encontrado");
  }, [](tRelReqMat&) {}, 0);
}

TEST_F(RelReqMatForm, TheSituationBoxesAndDatesMakeTheConditions) {
  struct Caso {
    bool entrada, saida;
    const char *inicio, *fim;
    QStringList linhas;
  };
  const Caso casos[] = {
      {true, true, "", "", {"and (", "ReqMat.EntSai = 'E'", "or", "ReqMat.EntSai = 'S'", ")"}},
      {true, false, "", "", {"and (", "ReqMat.EntSai = 'E'", ")"}},
      {false, true, "", "", {"and (", "ReqMat.EntSai = 'S'", ")"}},
      {false, false, "", "", {}},
      {false, false, "05/03/2026", "09/03/2026", {"and ReqMat.dat>=$1::date", "and ReqMat.dat<=$2::date"}},
      {false, false, "09/03/2026", "05/03/2026", {}},
  };
  Rodar<tRelReqMat>(kMenuRelReqMat, [&](tRelReqMat& f) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.linhas.join(' ').toStdString() + " " + c.inicio);
      f.pDad->cbEnt->setChecked(c.entrada);
      f.pDad->cbSai->setChecked(c.saida);
      f.pDad->eDatIni->setText(QString::fromLatin1(c.inicio));
      f.pDad->eDatFin->setText(QString::fromLatin1(c.fim));
      if (QByteArray(c.inicio) == "09/03/2026")
        dialogos.EsperarMensagem("A data inicial é maior que a data final.", 1);
      EXPECT_EQ(f.pDad->Condicoes().Linhas(), c.linhas);
    }
  }, [](tRelReqMat&) {}, 0);
}

TEST_F(RelReqMatForm, TheEntryBoxListsOnlyEntriesWithTheirDates) {
  const QByteArray texto = Relatorio([](tRelReqMat& f) {
    f.pDad->cbEnt->setChecked(true);
    f.pDad->eDatIni->setText("10/03/2026");
    f.pDad->eDatFin->setText("11/03/2026");
  });
  EXPECT_TRUE(texto.contains("Data ......: 10/03/2026 - 11/03/2026")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("Total:                                                                                           11,00    5"))
      << texto.toStdString();
}

}  // namespace

namespace {

// Both reports are granted by a fresh installation and refused once the
// supervisor takes the right away.
TEST_F(RelReqMatForm, BothReportsFollowTheirRights) {
  const std::pair<const char*, QStringList> casos[] = {
      {"RelReqMat", kMenuRelReqMat},
      {"RelIteReqMat", {"Comercial", "Relatórios", "Itens da Requisição de Materiais"}}};
  for (const auto& [chave, caminho] : casos) {
    SCOPED_TRACE(chave);
    AbrirPeloMenuPrincipal(caminho, [](QMdiArea& area) { EXPECT_EQ(area.subWindowList().size(), 1); });
    Direito(QString::fromLatin1(chave), false);
    dialogos.EsperarMensagem("Você não tem permissão", 1);
    AbrirPeloMenuPrincipal(caminho, [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
}

}  // namespace
