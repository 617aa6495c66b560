// test-label: gui
// The form dispatcher: MDI child or modal while the lookup is open, one
// instance per class, and the main menu kept while a child without a menu
// of its own is open.
#include "shell/despachante.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "foundation/geral/criar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu_principal.h"
#include "foundation/ui/registro.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {
class tmovSemMenu : public TForm {
  Q_OBJECT
public:
  using TForm::TForm;
};

class tmovComMenu : public TForm {
  Q_OBJECT
public:
  explicit tmovComMenu(QWidget* dono = nullptr) : TForm(dono) { MenuPrincipal(*this)->addMenu("&Cadastro"); }
};

// Stands for the generic lookup form while it is open.
class TFinGerTeste : public TForm {
  Q_OBJECT
public:
  TFinGerTeste() { setObjectName("FinGer"); }
};

void Liberar() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

class DespachanteTeste : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    RegistrarFormulario<tmovSemMenu>();
    RegistrarFormulario<tmovComMenu>();
  }
  void SetUp() override {
    pgAnterior = Pg;
    Pg.gCodUsuario = "1";   // with access control off, every check grants
    areaAnterior = AreaMdi();
    janela.setCentralWidget(area);
    DefinirAreaMdi(area);
    janela.menuBar()->addMenu("&Cadastros");
    janela.show();
    despachante = std::make_unique<Despachante>(janela);
  }
  void TearDown() override {
    for (TForm* f : FormulariosDaAplicacao()) delete f;
    despachante.reset();
    DefinirAreaMdi(areaAnterior);
    Pg = pgAnterior;
  }
  bool MenuVisivel() const { return !janela.menuWidget()->isHidden(); }

  PastaTeste pasta;   // the shared close handler saves the form's state
  tPg pgAnterior;
  QMdiArea* areaAnterior = nullptr;
  QMainWindow janela;
  QMdiArea* area = new QMdiArea;
  std::unique_ptr<Despachante> despachante;
};

TEST_F(DespachanteTeste, AbreComoJanelaFilhaComOsManipuladores) {
  EXPECT_EQ(DespachanteAtual(), despachante.get());
  QPointer<tmovSemMenu> movSemMenu;
  ASSERT_NE(despachante->abreForm(movSemMenu), nullptr);
  ASSERT_NE(movSemMenu->SubJanela(), nullptr);
  EXPECT_EQ(area->subWindowList(), QList<QMdiSubWindow*>{movSemMenu->SubJanela()});
  EXPECT_TRUE(movSemMenu->OnKeyDown && movSemMenu->OnClose);
  EXPECT_EQ(abreForm("tmovNaoExiste"), nullptr);
  EXPECT_EQ(area->subWindowList().size(), 1);
}

// The item of a form already open, behind another, minimised or closed
// (hidden), brings that form to the front with no message: no second one.
TEST_F(DespachanteTeste, FormularioJaAbertoVemParaAFrente) {
  DialogosRoteiro dialogos;
  TForm* primeira = abreForm("tmovComMenu");
  ASSERT_NE(primeira, nullptr);
  TForm* outra = abreForm("tmovSemMenu");
  ASSERT_NE(outra, nullptr);
  EXPECT_EQ(area->activeSubWindow(), outra->SubJanela());

  EXPECT_EQ(abreForm("TMOVCOMMENU"), primeira);
  EXPECT_EQ(area->activeSubWindow(), primeira->SubJanela());

  primeira->SubJanela()->showMinimized();
  EXPECT_EQ(abreForm("tmovComMenu"), primeira);
  EXPECT_FALSE(primeira->SubJanela()->isMinimized());

  primeira->OnClose = [](TForm&, TCloseAction& acao) { acao = TCloseAction::caHide; };
  primeira->Close();   // hidden by its close, still alive
  ASSERT_TRUE(primeira->SubJanela()->isHidden());
  EXPECT_EQ(abreForm("tmovComMenu"), primeira);
  EXPECT_FALSE(primeira->SubJanela()->isHidden());
  EXPECT_EQ(area->activeSubWindow(), primeira->SubJanela());

  EXPECT_TRUE(dialogos.Pedidos().empty());
  EXPECT_EQ(area->subWindowList().size(), 2);
}

TEST_F(DespachanteTeste, ComABuscaAbertaOFormularioEModalELiberado) {
  TFinGerTeste busca;
  DialogosRoteiro dialogos;
  dialogos.EsperarModal("movSemMenu", [](QWidget& w) {
    EXPECT_TRUE(static_cast<TForm&>(w).Modal());
    return int(mrOk);
  });
  QPointer<TForm> f = abreForm("tmovSemMenu");
  ASSERT_FALSE(f.isNull());
  EXPECT_TRUE(area->subWindowList().isEmpty());
  EXPECT_TRUE(MenuVisivel());
  Liberar();
  EXPECT_TRUE(f.isNull());
}

TEST_F(DespachanteTeste, FilhaSemMenuMantemOMenuPrincipal) {
  TForm* comMenu = abreForm("tmovComMenu");
  EXPECT_TRUE(MenuVisivel());
  TForm* semMenu = abreForm("tmovSemMenu");
  ASSERT_NE(semMenu, nullptr);
  EXPECT_TRUE(MenuVisivel());   // the user still reaches the other windows
  semMenu->Close();
  Liberar();
  EXPECT_TRUE(MenuVisivel());
  comMenu->Close();
  Liberar();
  EXPECT_TRUE(MenuVisivel());
  EXPECT_TRUE(FormulariosDaAplicacao().empty());
}

TEST_F(DespachanteTeste, SemDespachanteNadaAbre) {
  despachante.reset();
  EXPECT_EQ(DespachanteAtual(), nullptr);
  EXPECT_EQ(abreForm("tmovSemMenu"), nullptr);
}
}  // namespace

#include "despachante_test.moc"
