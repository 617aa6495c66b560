// test-label: gui
// The form's shared event filter: its menu's shortcuts win over the focused
// edit's own bindings, and a double click opens the field aid.
#include "foundation/ui/filtro_formulario.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/menu_principal.h"

namespace {
class tcadFiltro : public TForm {
public:
  tcadFiltro() {
    MainMenu1 = MenuPrincipal(*this);
    QMenu* cadastro = CriarSubmenu(MainMenu1, "Cadastro1", "&Cadastro");
    anterior = CriarItem(cadastro, "Anterior1", "&Anterior");
    anterior->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Left));
    proximo = CriarItem(cadastro, "PRXIMO1", "&Próximo");
    proximo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right));
    eNome = new QLineEdit(this);
    eNome->setObjectName("eNome");
    layout()->addWidget(eNome);
    connect(anterior, &QAction::triggered, this, [this] { passos.append("anterior"); });
    connect(proximo, &QAction::triggered, this, [this] { passos.append("proximo"); });
  }
  QMenuBar* MainMenu1;
  QAction* anterior;
  QAction* proximo;
  QLineEdit* eNome;
  QStringList passos;
};

class FiltroFormulario : public ::testing::Test {
protected:
  void SetUp() override {
    janela.setCentralWidget(area);
    janela.resize(800, 600);
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
  }
  void Abrir(tcadFiltro& f) {
    f.ShowMdi(area);
    f.eNome->setText("Maria Souza");
    f.eNome->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.eNome->hasFocus(); }));
    f.eNome->setCursorPosition(5);
  }

  QMainWindow janela;
  QMdiArea* area = new QMdiArea;
};

TEST_F(FiltroFormulario, AtalhoDoMenuGanhaDoEditFocado) {
  auto* f = new tcadFiltro;
  InstalarFiltroFormulario(*f);
  Abrir(*f);
  QTest::keyClick(f->eNome, Qt::Key_Right, Qt::ControlModifier);
  QTest::keyClick(f->eNome, Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(f->passos, (QStringList{"proximo", "anterior"}));
  EXPECT_EQ(f->eNome->cursorPosition(), 5);          // the edit never saw them
  QTest::keyClick(f->eNome, Qt::Key_End);            // keys outside the menu stay the edit's
  EXPECT_EQ(f->eNome->cursorPosition(), 11);
  f->proximo->setEnabled(false);                     // a disabled item leaves the key to the edit
  f->eNome->setCursorPosition(5);
  QTest::keyClick(f->eNome, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(f->passos, (QStringList{"proximo", "anterior"}));
  EXPECT_EQ(f->eNome->cursorPosition(), 6);
}

TEST_F(FiltroFormulario, SemFiltroOuDesligadoOEditFicaComATecla) {
  auto* sem = new tcadFiltro;   // Qt's own rule: the edit claims Ctrl+Right
  Abrir(*sem);
  QTest::keyClick(sem->eNome, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_TRUE(sem->passos.isEmpty());
  EXPECT_EQ(sem->eNome->cursorPosition(), 6);
  sem->Close();

  auto* proprio = new tcadFiltro;
  DesligarEvento(*proprio, EventoFormulario::AtalhoDoMenu);
  InstalarFiltroFormulario(*proprio);
  EXPECT_FALSE(EventoLigado(*proprio, EventoFormulario::AtalhoDoMenu));
  EXPECT_TRUE(EventoLigado(*proprio, EventoFormulario::DuploClique));
  Abrir(*proprio);
  QTest::keyClick(proprio->eNome, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_TRUE(proprio->passos.isEmpty());
  EXPECT_EQ(proprio->eNome->cursorPosition(), 6);
}

class DuploClique : public ::testing::Test {
protected:
  DuploClique() {
    anteriores = InstalarAuxiliaresCampo({[this](QWidget* c) { abertos << c->objectName(); }, {}});
  }
  ~DuploClique() override { InstalarAuxiliaresCampo(anteriores); }
  void Clicar(QWidget* w) {
    QTest::mouseDClick(w, Qt::LeftButton);
    QApplication::processEvents();
  }
  QStringList abertos;
  AuxiliaresCampo anteriores;
};

TEST_F(DuploClique, NoEditAbreOAuxiliarInclusiveEmControleCriadoDepois) {
  TForm f;
  auto* eCodCli = new QLineEdit(&f);
  eCodCli->setObjectName("eCodCli");
  InstalarFiltroFormulario(f);
  InstalarFiltroFormulario(f);   // once only
  auto* painel = new QWidget(&f);
  auto* eCodVen = new QLineEdit(painel);
  eCodVen->setObjectName("eCodVen");
  f.show();
  Clicar(eCodCli);
  Clicar(eCodVen);
  Clicar(painel);                // not an edit
  EXPECT_EQ(abertos, (QStringList{"eCodCli", "eCodVen"}));
}

TEST_F(DuploClique, FormularioQueTrataODuploCliqueFicaSemOAuxiliar) {
  TForm f;
  DesligarEvento(f, EventoFormulario::DuploClique);
  InstalarFiltroFormulario(f);
  auto* e = new QLineEdit(&f);
  f.show();
  Clicar(e);
  EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(DuploClique, EditDeOutroFormularioNaoEhDesteFiltro) {
  TForm dono;
  InstalarFiltroFormulario(dono);
  auto* filho = new TForm(&dono);   // a form owned by the first, without a filter of its own
  auto* e = new QLineEdit(filho);
  e->setObjectName("eCodCli");
  filho->show();
  Clicar(e);
  EXPECT_TRUE(abertos.isEmpty());
}
}  // namespace
