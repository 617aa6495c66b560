// test-label: db
// The composition editor as the product register's "Composição" opens it:
// the walk down into the inputs that each close walks back up, and the
// close that waits for the cost recompute while it works.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>

#include "foundation/db/dataset.h"
#include "foundation/relogio.h"
#include "foundation/ui/registro.h"
#include "masterdata/prices/movatuval.h"
#include "masterdata/products/tests/banco_produtos.h"
#include "production/orders/composition/movcommer.h"
#include "production/orders/registro.h"
#include "testsupport/modulos_teste.h"

namespace {

class ComposicaoPeloCadastro : public RegistroProdutosTeste {
protected:
  void SetUp() override {
    RegistroProdutosTeste::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("TMovComMer"))) RegistrarFormulariosProducao();
    modulos->Producao = true;
    // The shirt holds the label, the label the ribbon, the ribbon the thread.
    Exec("insert into secmer (cod, secmer, tip) values (1, 'Confecção', 0)");
    CarregarSecoes();
    Exec("insert into mercador (cod, codbar, mer, uni, ativo, filtro, valcus, quaref, codsecmer) values"
         " (1, 'CAM', 'Camisa', 'PC', 1, 0, 10, 4, 1), (31, 'ETI', 'Etiqueta', 'UN', 1, 0, 1, 0, 1),"
         " (51, 'FIT', 'Fita', 'M', 1, 0, 1, 0, 1), (21, 'LIN', 'Linha', 'M', 1, 0, 1, 0, 1)");
    Exec("insert into commer (codmermas, codmersla, qua) values (1, 31, 1), (31, 51, 2), (51, 21, 3)");
  }
  void TearDown() override {
    Relogio::DefinirDormir({});
    delete recalculo.data();
    RegistroProdutosTeste::TearDown();
  }

  // The register on the shirt, its "Composição" chosen; acao works on the
  // editor while it is shown.
  void AbrirComposicao(const std::function<void(TMovComMer&)>& acao) {
    tcadMer& f = AbrirRegistro();
    ASSERT_TRUE(f.p->Locate("CodBar", "CAM"));
    dialogos.EsperarModal("MovComMer", [&](QWidget& w) {
      auto* editor = qobject_cast<TMovComMer*>(&w);
      EXPECT_NE(editor, nullptr);
      if (editor) acao(*editor);
      return int(mrCancel);
    });
    QAction* item = f.findChild<QAction*>("Composicao1");
    ASSERT_TRUE(item && item->isVisible());
    item->trigger();
  }

  ModulosTeste modulos;
  QPointer<TMovAtuVal> recalculo;
};

TEST_F(ComposicaoPeloCadastro, WalkDownTwoLevelsCloseTwiceAndTheThirdCloses) {
  AbrirComposicao([](TMovComMer& c) {
    EXPECT_EQ(c.eCodBar->text(), "CAM");
    EXPECT_EQ(c.vQuaRef, Decimal(4));
    auto* g = c.findChild<QTableWidget*>("gCom");
    emit g->cellDoubleClicked(0, 1);
    EXPECT_EQ(c.eCodBar->text(), "ETI");
    emit g->cellDoubleClicked(0, 1);
    EXPECT_EQ(c.eCodBar->text(), "FIT");
    EXPECT_EQ(g->item(0, 0)->text(), "LIN");
    // The second level's panel sits 41 pixels below the first.
    ASSERT_EQ(c.vStrHisNav.size(), 2u);
    EXPECT_EQ(c.vStrHisNav[1].pMer->y() - c.vStrHisNav[0].pMer->y(), 41);
    EXPECT_FALSE(c.Close());
    EXPECT_EQ(c.eCodBar->text(), "ETI");
    EXPECT_FALSE(c.Close());
    EXPECT_EQ(c.eCodBar->text(), "CAM");
    EXPECT_TRUE(c.Close());
    // The reference quantity stayed through the walk.
    EXPECT_EQ(c.vQuaRef, Decimal(4));
  });
}

// Without the production module its tables are not there: the register
// offers no composition.
TEST_F(ComposicaoPeloCadastro, WithoutTheProductionModuleTheRegisterOffersNoComposition) {
  for (const bool producao : {false, true}) {
    modulos->Producao = producao;
    tcadMer& f = AbrirRegistro();
    QAction* item = f.findChild<QAction*>("Composicao1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->isVisible(), producao);
    EXPECT_EQ(!f.findChild<QPushButton*>("bFicTec")->isHidden(), producao);
  }
}

TEST_F(ComposicaoPeloCadastro, ClosingWaitsWhileTheCostRecomputeWorks) {
  recalculo = qobject_cast<TMovAtuVal*>(CriarFormulario(QStringLiteral("TMovAtuVal")));
  ASSERT_NE(recalculo.data(), nullptr);
  int pausas = 0;
  Relogio::DefinirDormir([&](int ms) {
    EXPECT_EQ(ms, 300);
    ++pausas;
    QThread::msleep(2);
  });
  bool ocupadoAntes = false;
  AbrirComposicao([&](TMovComMer& c) {
    // Another product still being worked on when the person closes.
    EnfileirarRecalculoCusto(51);
    ocupadoAntes = RecalculoCustoOcupado();
    EXPECT_TRUE(c.Close());
    EXPECT_FALSE(RecalculoCustoOcupado());
  });
  EXPECT_TRUE(ocupadoAntes);
  EXPECT_GE(pausas, 1);
  bool aguarde = false;
  for (const auto& p : dialogos.Pedidos())
    if (p.titulo == "Aguarde" && p.botoes == 0 &&
        p.texto == "O sistema está corrigindo os valores de custo dos produtos alterados")
      aguarde = true;
  EXPECT_TRUE(aguarde);
  EXPECT_EQ(dialogos.FechamentosDeMensagem(), 1);
}

TEST_F(ComposicaoPeloCadastro, WithoutTheRecomputeServiceTheEditorClosesAtOnce) {
  int pausas = 0;
  Relogio::DefinirDormir([&](int) { ++pausas; });
  AbrirComposicao([](TMovComMer& c) { EXPECT_TRUE(c.Close()); });
  EXPECT_EQ(pausas, 0);
  EXPECT_EQ(dialogos.FechamentosDeMensagem(), 0);
}

}  // namespace
