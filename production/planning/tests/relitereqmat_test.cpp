// test-label: db
// "Produção > Relatórios > Itens da Requisição de Materiais" (also under
// "Comercial"): the requisition items per reference, colour and unit value
// with their sizes, entries and outputs netting out, subtotals when the
// company works with colours, and the totals per cost centre with the
// references each one gave out, on fixed expected files.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "foundation/sessao/sessao.h"
#include "foundation/ui/radiogroup.h"
#include "production/planning/painel_filtro_requisicao.h"
#include "production/planning/relitereqmat.h"
#include "production/planning/tests/banco_relatorios_requisicao.h"

namespace {

const QStringList kMenuRelIteReqMat = {"Produção", "Relatórios", "Itens da Requisição de Materiais"};

// Shirt CAM in blue P and M and green P, jeans BLU and belt CAL in blue P.
// At Corte an entry of 10 and an output of 4 of CAM blue P at 5,00, an
// output of 2 CAM blue M, of BLU and of CAL; at Costura an entry of CAM
// green P; without a cost centre an output of 1.5 BLU.
class RelIteReqMatForm : public RelatoriosRequisicaoBanco {
protected:
  void SetUp() override {
    RelatoriosRequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    SaidaEmArquivo("MovCai.ini");
    Preparar("insert into tamanho (tam, ord) values ('P', 1), ('M', 2), ('G', 3);"
             "insert into padmer (cod, padmer) values ('01', 'Azul'), ('02', 'Verde');"
             "insert into mercador (cod, codbar, mer, uni, codpad, codtam, ativo) values "
             "(11, 'CAM', 'Camisa Social', 'UN', '01', 'P', 1), (12, 'CAM', 'Camisa Social', 'UN', '01', 'M', 1), "
             "(13, 'CAM', 'Camisa Social', 'UN', '02', 'P', 1), (14, 'BLU', 'Blusa Jeans', 'UN', '01', 'P', 1), "
             "(15, 'CAL', 'Calça Jeans', 'UN', '01', 'P', 1)");
    ReqMat("E", "11:10:5", "7");
    ReqMat("S", "11:4:5 12:2:5 14:1:20", "7");
    ReqMat("S", "15:3:30", "7");
    ReqMat("E", "13:2:5", "8");
    ReqMat("S", "14:1.5:20");
  }
  void TearDown() override {
    RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = false;
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = false;
    RelatoriosRequisicaoBanco::TearDown();
  }
  QList<QByteArray> Relatorio(const std::function<void(tRelIteReqMat&)>& preencher, int impressoes = 1) {
    return Rodar<tRelIteReqMat>(kMenuRelIteReqMat, preencher, [](tRelIteReqMat& f) { f.bImp->click(); },
                                impressoes);
  }
};

TEST_F(RelIteReqMatForm, ColoursAndSizesDecideTheLinesAndSubtotals) {
  struct Caso {
    bool cores, tamanhos;
    const char* dourado;
  };
  const Caso casos[] = {{true, true, "relitereqmat_cores_tamanhos.txt"},
                        {false, true, "relitereqmat_tamanhos.txt"},
                        {false, false, "relitereqmat_simples.txt"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dourado);
    RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = c.cores;
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = c.tamanhos;
    const QList<QByteArray> textos = Relatorio([](tRelIteReqMat& f) { f.rgOrd->SetItemIndex(0); });
    ASSERT_EQ(textos.size(), 1);
    CompararComDourado(textos[0], QStringLiteral("production/planning/tests/dados/") + c.dourado);
  }
}

TEST_F(RelIteReqMatForm, PrintingAgainFromThePreviewGivesTheSamePages) {
  RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = true;
  const QList<QByteArray> textos = Relatorio([](tRelIteReqMat&) {}, 2);
  ASSERT_EQ(textos.size(), 2);
  EXPECT_FALSE(textos[0].isEmpty());
  EXPECT_EQ(textos[1], textos[0]);
}

TEST_F(RelIteReqMatForm, AFullPageInTheCostCentreTableRepeatsTheHeading) {
  Preparar("insert into cencus (cod, cencus) select g, 'Centro ' || g from generate_series(100, 160) g;"
           "insert into reqmat (cod, dat, entsai, pen, codcat, codcencus) "
           "select 1000 + g, '2026-03-10', 'E', 1, 1, g from generate_series(100, 160) g;"
           "insert into itereqma (codreqmat, codmer, qua, val) select 1000 + g, 3, 1, 1 from generate_series(100, 160) g");
  const QList<QByteArray> textos = Relatorio([](tRelIteReqMat&) {});
  ASSERT_EQ(textos.size(), 1);
  CompararComDourado(textos[0], QStringLiteral("production/planning/tests/dados/relitereqmat_paginas.txt"));
}

// A reference in 16 sizes: the column header and the item lines stop at the
// 14 that fit before the quantity column, and the person is told once.
TEST_F(RelIteReqMatForm, ManySizesAreCutAlikeInTheHeaderAndTheLinesWithOneNotice) {
  RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = true;
  Preparar("insert into tamanho (tam, ord) select 'T' || lpad(g::text, 2, '0'), 10 + g from generate_series(1, 16) g;"
           "insert into mercador (cod, codbar, mer, uni, codtam, ativo) "
           "select 100 + g, 'MUI', 'Meia', 'UN', 'T' || lpad(g::text, 2, '0'), 1 from generate_series(1, 16) g;"
           "insert into reqmat (cod, dat, entsai, pen, codcat, codcencus) values (500, '2026-03-10', 'E', 1, 1, 7);"
           "insert into itereqma (codreqmat, codmer, qua, val) select 500, 100 + g, g, 1 from generate_series(1, 16) g");
  const QList<QByteArray> textos = Relatorio([this](tRelIteReqMat& f) {
    f.pDad->eCodMer->setText("MUI");
    dialogos.EsperarMensagem("Alguns tamanhos não serão impressos", 1);
  });
  ASSERT_EQ(textos.size(), 1);
  CompararComDourado(textos[0], QStringLiteral("production/planning/tests/dados/relitereqmat_tamanhos_demais.txt"));
}

TEST_F(RelIteReqMatForm, NothingMatchingSaysSoAndPrintsNothing) {
  const QList<QByteArray> textos = Relatorio(
      [this](tRelIteReqMat& f) {
        f.pDad->eCodMer->setText("XYZ");
        dialogos.EsperarMensagem("Reformule sua filtragem", 1);
      },
      0);
  EXPECT_TRUE(textos.isEmpty());
}

}  // namespace
