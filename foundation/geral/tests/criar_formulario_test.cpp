// test-label: gui
// Creating forms: the shared handlers go on every application form, for the
// events it (or the form class it derives from) leaves unhandled.
#include "foundation/geral/criar_formulario.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "foundation/sessao/sessao.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "testsupport/pasta_teste.h"

namespace {
class tmovLivre : public TForm {
  Q_OBJECT
public:
  using TForm::TForm;
};

// Handles its own keys: the shared key handler must not be added.
class tmovProprio : public TForm {
  Q_OBJECT
public:
  explicit tmovProprio(QWidget* dono = nullptr) : TForm(dono) {
    KeyPreview = true;
    OnKeyDown = [this](TForm&, int& tecla, Qt::KeyboardModifiers) { teclas << tecla; };
    a = new QLineEdit(this);
    b = new QLineEdit(this);
    b->move(0, 30);
  }
  QList<int> teclas;
  QLineEdit* a;
  QLineEdit* b;
};

// A form class of its own between the form and TForm, closing its way.
class TBaseCadastro : public TForm {
  Q_OBJECT
public:
  explicit TBaseCadastro(QWidget* dono = nullptr) : TForm(dono) {
    OnClose = [this](TForm&, TCloseAction& acao) {
      fechouPelaBase = true;
      acao = TCloseAction::caFree;
    };
  }
  bool fechouPelaBase = false;
};
class tcadDerivado : public TBaseCadastro {
  Q_OBJECT
public:
  using TBaseCadastro::TBaseCadastro;
};

// The shared filter is on: a double click on an edit opens its field aid.
bool AbreAuxiliarNoDuploClique(TForm& f) {
  auto* edit = new QLineEdit(&f);
  QWidget* aberto = nullptr;
  const AuxiliaresCampo anteriores = InstalarAuxiliaresCampo({[&](QWidget* w) { aberto = w; }, {}});
  QMouseEvent clique(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
  QApplication::sendEvent(edit, &clique);
  QApplication::processEvents();   // the aid opens once the edit has taken the click
  InstalarAuxiliaresCampo(anteriores);
  delete edit;
  return aberto == edit;
}

bool ComTodos(TForm& f) {
  return f.OnActivate && f.OnClose && f.OnKeyDown && f.OnKeyPress && AbreAuxiliarNoDuploClique(f);
}

void Liberar() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class CriarFormularioTeste : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    RegistrarFormulario<tmovLivre>();
    RegistrarFormulario<tmovProprio>();
    RegistrarFormulario<tcadDerivado>();
  }
  void SetUp() override {
    usuario = Pg.gCodUsuario;
    Pg.gCodUsuario = "1";
  }
  void TearDown() override {
    for (TForm* f : FormulariosDaAplicacao()) delete f;
    Pg.gCodUsuario = usuario;
  }
  PastaTeste pasta;   // the close handler saves the form's state in config.ini
  QString usuario;
};

TEST_F(CriarFormularioTeste, AnexaOsManipuladoresQueFaltam) {
  TForm* f = CriarFormulario("tmovLivre");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isWindow());
  EXPECT_EQ(f->parent(), nullptr);   // owned by the application
  EXPECT_EQ(f->Name(), "movLivre");
  EXPECT_TRUE(ComTodos(*f));
  EXPECT_EQ(CriarFormulario("tmovNaoRegistrado"), nullptr);
}

TEST_F(CriarFormularioTeste, FormularioComManipuladorProprioFicaComEle) {
  auto* f = static_cast<tmovProprio*>(CriarFormulario("TMOVPROPRIO"));
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->OnActivate && f->OnClose && f->OnKeyPress);
  f->show();
  QApplication::setActiveWindow(f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  f->a->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f->a->hasFocus(); }));
  QTest::keyClick(f->a, Qt::Key_Return);
  EXPECT_EQ(f->teclas, QList<int>{Qt::Key_Return});
  EXPECT_TRUE(f->a->hasFocus());   // its fields do not move on Enter
}

TEST_F(CriarFormularioTeste, CadaCriacaoPercorreOsFormulariosDaAplicacaoVivos) {
  TForm* primeiro = CriarFormulario("tmovLivre");
  ASSERT_NE(primeiro, nullptr);
  primeiro->OnKeyDown = nullptr;                    // a handler taken off after creation
  auto* doCriador = new tmovLivre;                  // its creator's (a dialog it runs), not the application's
  auto* possuido = new tmovLivre(primeiro);         // owned by another form
  auto* derivado = static_cast<tcadDerivado*>(CriarFormulario("tcadDerivado"));   // not directly a TForm
  ASSERT_NE(derivado, nullptr);
  EXPECT_TRUE(ComTodos(*primeiro));                 // the walk gave it back
  EXPECT_FALSE(doCriador->OnKeyDown || doCriador->OnClose);
  EXPECT_FALSE(possuido->OnKeyDown || possuido->OnClose);
  EXPECT_TRUE(ComTodos(*derivado));
  TCloseAction acao = TCloseAction::caHide;
  derivado->OnClose(*derivado, acao);
  EXPECT_TRUE(derivado->fechouPelaBase);            // its base class's own close is kept
  const std::vector<TForm*> todos = FormulariosDaAplicacao();
  EXPECT_EQ(std::count(todos.begin(), todos.end(), possuido), 0);
  EXPECT_EQ(std::count(todos.begin(), todos.end(), doCriador), 1);
  EXPECT_EQ(std::count(todos.begin(), todos.end(), derivado), 1);
}

// A form whose definition leaves key preview off, directly a TForm or over
// a form class of its own, answers the shared keys once created: Enter
// moves to the next box, F3 opens the aid of the box the focus is in.
TEST_F(CriarFormularioTeste, OsFormulariosDaAplicacaoRespondemAsTeclasCompartilhadas) {
  for (const char* classe : {"tmovLivre", "tcadDerivado"}) {
    SCOPED_TRACE(classe);
    TForm* f = CriarFormulario(classe);
    ASSERT_NE(f, nullptr);
    auto* a = new QLineEdit(f);
    auto* b = new QLineEdit(f);
    b->move(0, 30);
    f->show();
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    a->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->hasFocus(); }));
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_TRUE(b->hasFocus());
    QWidget* ajudado = nullptr;
    const AuxiliaresCampo anteriores = InstalarAuxiliaresCampo({[&](QWidget* w) { ajudado = w; }, {}});
    QTest::keyClick(b, Qt::Key_F3);
    InstalarAuxiliaresCampo(anteriores);
    EXPECT_EQ(ajudado, b);
    delete f;
  }
}

TEST_F(CriarFormularioTeste, AReferenciaRecebeOFormularioEFicaNulaQuandoEleFecha) {
  QPointer<tmovLivre> movLivre;
  ASSERT_NE(CriarFormulario(movLivre), nullptr);
  ASSERT_FALSE(movLivre.isNull());
  movLivre->Show();
  EXPECT_TRUE(movLivre->Close());   // the shared close handler frees the form
  Liberar();
  EXPECT_TRUE(movLivre.isNull());
}

// Whether a person or the program closed the form reaches its close handler.
TEST_F(CriarFormularioTeste, OFechamentoSabeQuemFechou) {
  QMdiArea area;
  area.show();
  std::vector<bool> pessoa;
  auto abrir = [&] {
    TForm* f = CriarFormulario("tmovLivre");
    auto compartilhado = f->OnClose;
    f->OnClose = [&pessoa, compartilhado](TForm& x, TCloseAction& acao) {
      pessoa.push_back(x.FechadoPeloUsuario());
      compartilhado(x, acao);
    };
    f->ShowMdi(&area);
    return f;
  };
  QPointer<TForm> porPessoa = abrir();
  porPessoa->SubJanela()->close();   // the window's close button
  QPointer<TForm> porPrograma = abrir();
  porPrograma->Close();              // an automatic close
  EXPECT_EQ(pessoa, (std::vector<bool>{true, false}));
  Liberar();
  EXPECT_TRUE(porPessoa.isNull());
  EXPECT_TRUE(porPrograma.isNull());
}
}  // namespace

#include "criar_formulario_test.moc"
