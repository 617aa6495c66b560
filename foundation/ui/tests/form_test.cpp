// test-label: gui
#include "foundation/ui/form.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "foundation/componente.h"
#include "foundation/db/dataset.h"
#include "foundation/db/fonte.h"
#include "foundation/ui/aplicacao.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/datalink.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dialogos_qt.h"
#include "foundation/ui/registro.h"
#include "testsupport/dialogos_roteiro.h"

// A small register form: components nested in a panel, as forms are built.
class tcadTeste : public TForm {
  Q_OBJECT
public:
  explicit tcadTeste(QWidget* dono = nullptr) : TForm(dono) {
    auto* painel = new QWidget(this);
    painel->setObjectName("pDad");
    auto* layout = new QVBoxLayout(painel);
    eCod = new QLineEdit(painel);
    eCod->setObjectName("eCodCli");
    layout->addWidget(eCod);
    bOk = new QPushButton("OK", this);
    bOk->setObjectName("bOk");
    connect(bOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
  }
  QLineEdit* eCod;
  QPushButton* bOk;
};

namespace ns {
class tmovTeste : public TForm {
  Q_OBJECT
public:
  using TForm::TForm;
};
}  // namespace ns

TEST(Registro, CriaPorClasseSemDiferencaDeCaixa) {
  RegistrarFormulario<tcadTeste>();
  RegistrarFormulario<ns::tmovTeste>();
  EXPECT_TRUE(FormularioRegistrado("TCADTESTE"));
  EXPECT_TRUE(FormularioRegistrado("tmovTeste"));
  EXPECT_FALSE(FormularioRegistrado("tcadNaoExiste"));
  EXPECT_EQ(CriarPorClasse("tcadNaoExiste"), nullptr);

  std::unique_ptr<TForm> f(CriarPorClasse("TcadTeste"));
  ASSERT_NE(f, nullptr);
  EXPECT_NE(qobject_cast<tcadTeste*>(f.get()), nullptr);
  EXPECT_EQ(f->Name(), "cadTeste");   // unnamed forms take their key as name
  EXPECT_TRUE(FormulariosRegistrados().contains("tcadTeste"));
}

TEST(Registro, FormaGemeaRegistradaComOutroNome) {
  RegistrarFormulario<tcadTeste>("tcadTeste2");
  std::unique_ptr<TForm> f(CriarPorClasse("tcadteste2"));
  ASSERT_NE(f, nullptr);
  EXPECT_NE(qobject_cast<tcadTeste*>(f.get()), nullptr);
}

TEST(Componentes, ChaveDePermissaoEClasseSemNamespace) {
  tcadTeste f;
  ns::tmovTeste m;
  EXPECT_EQ(NomeClasse(&f), "tcadTeste");
  EXPECT_EQ(ChaveFormulario(&f), "cadTeste");
  EXPECT_EQ(NomeClasse(&m), "tmovTeste");
  EXPECT_EQ(ChaveFormulario(&m), "movTeste");
}

TEST(Componentes, LocalizaPorNomeSemDiferencaDeCaixaEmQualquerNivel) {
  tcadTeste f;
  EXPECT_EQ(Componente(&f, "ECODCLI"), f.eCod);
  EXPECT_EQ(Componente<QLineEdit>(&f, "ecodcli"), f.eCod);
  EXPECT_EQ(Componente<QPushButton>(&f, "eCodCli"), nullptr);
  EXPECT_EQ(LocalizarComponente(&f, "nada"), -1);
  EXPECT_EQ(Componente(&f, ""), nullptr);
}

TEST(Componentes, VisitaNomeadosEmOrdemDeCriacaoSemPartesInternas) {
  tcadTeste f;
  std::vector<QString> nomes;
  for (QObject* c : Componentes(&f)) nomes.push_back(c->objectName());
  EXPECT_EQ(nomes, (std::vector<QString>{"pDad", "eCodCli", "bOk"}));
  EXPECT_EQ(LocalizarComponente(&f, "pdad"), 0);
  EXPECT_EQ(LocalizarComponente(&f, "bok"), 2);
}

TEST(Componentes, FormularioFilhoEUmComponenteMasSeusControlesNao) {
  tcadTeste pai;
  auto* filho = new tcadTeste(&pai);
  filho->SetName("cadFilho");
  EXPECT_EQ(Componente(&pai, "cadFilho"), filho);
  EXPECT_EQ(Componente(&pai, "eCodCli"), pai.eCod);
  EXPECT_EQ(Componentes(&pai).size(), 4u);
  EXPECT_FALSE(filho->isVisible());
  EXPECT_TRUE(filho->isWindow());   // owned, never drawn inside its owner
}

TEST(Form, TagECaption) {
  tcadTeste f;
  f.SetTag(7);
  f.SetCaption("Cadastro de Clientes");
  EXPECT_EQ(f.Tag(), 7);
  EXPECT_EQ(Tag(&f), 7);
  EXPECT_EQ(f.windowTitle(), "Cadastro de Clientes");
}

TEST(Form, ModalPeloRoteiroDevolveOResultadoDoBotao) {
  DialogosRoteiro dialogos;
  tcadTeste f;
  int mostrou = 0;
  std::vector<bool> pessoa;
  f.OnShow = [&](TForm&) { ++mostrou; };
  f.OnClose = [&](TForm& x, TCloseAction& a) {
    pessoa.push_back(x.FechadoPeloUsuario());
    a = TCloseAction::caFree;  // a modal form still belongs to its caller
  };
  dialogos.EsperarModal("cadTeste", [&](QWidget& w) {
    EXPECT_EQ(&w, &f);
    EXPECT_TRUE(f.Modal());
    EXPECT_TRUE(f.isVisible());
    QTest::keyClicks(f.eCod, "123");
    QTest::mouseClick(f.bOk, Qt::LeftButton);
    return 99;  // ignored: the button closed the form
  });
  f.SetName("cadTeste");
  EXPECT_EQ(f.ShowModal(), mrOk);
  EXPECT_EQ(mostrou, 1);
  EXPECT_EQ(pessoa, std::vector<bool>{false});
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(f.Modal());
  EXPECT_EQ(f.eCod->text(), "123");
}

TEST(Form, ModalDeixadoAbertoPeloRoteiroFechaComOResultadoDado) {
  DialogosRoteiro dialogos;
  tcadTeste f;
  dialogos.EsperarModal("", [](QWidget&) { return 5; });
  EXPECT_EQ(f.ShowModal(), 5);
  EXPECT_FALSE(f.isVisible());

  dialogos.EsperarModal("tcadTeste", [](QWidget&) { return 0; });
  EXPECT_EQ(f.ShowModal(), mrCancel);  // by class name; nothing chosen is a cancel
}

TEST(Form, ModalRecusadoPorOnCloseQueryContinuaAberto) {
  DialogosRoteiro dialogos;
  tcadTeste f;
  bool deixar = false;
  f.OnCloseQuery = [&](TForm&) { return deixar; };
  dialogos.EsperarModal("", [&](QWidget&) {
    f.SetModalResult(mrOk);
    EXPECT_TRUE(f.Modal());            // refused: still open, result back to none
    EXPECT_EQ(f.ModalResult(), mrNone);
    deixar = true;
    f.SetModalResult(mrOk);
    EXPECT_FALSE(f.Modal());
    return 0;
  });
  EXPECT_EQ(f.ShowModal(), mrOk);
}

// The program's own run: a real nested event loop, ended by the form.
TEST(Form, ModalComOsDialogosDoQtRodaOLacoAteFechar) {
  DialogosQt qt;
  Dialogos* anterior = InstalarDialogos(&qt);
  tcadTeste f;
  QTimer::singleShot(0, &f, [&] { QTest::mouseClick(f.bOk, Qt::LeftButton); });
  EXPECT_EQ(f.ShowModal(), mrOk);
  QTimer::singleShot(0, &f, [&] { f.close(); });   // the window's close button
  EXPECT_EQ(f.ShowModal(), mrCancel);
  EXPECT_TRUE(f.FechadoPeloUsuario());
  InstalarDialogos(anterior);
}

TEST(Form, MdiAbreNaAreaAtivaEFechaLiberando) {
  QMdiArea area;
  area.show();
  DefinirAreaMdi(&area);
  QPointer<tcadTeste> f = new tcadTeste;
  int ativou = 0;
  f->OnActivate = [&](TForm&) { ++ativou; };
  f->OnClose = [](TForm&, TCloseAction& a) { a = TCloseAction::caFree; };
  f->Show();
  ASSERT_NE(f->SubJanela(), nullptr);
  EXPECT_EQ(area.subWindowList().size(), 1);
  EXPECT_EQ(area.activeSubWindow(), f->SubJanela());
  EXPECT_GE(ativou, 1);

  EXPECT_TRUE(f->Close());
  EXPECT_FALSE(f->FechadoPeloUsuario());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(f.isNull());
  EXPECT_TRUE(area.subWindowList().isEmpty());
  DefinirAreaMdi(nullptr);
}

TEST(Form, MdiFechadoPelaPessoaSabeQueFoiAPessoa) {
  QMdiArea area;
  area.show();
  tcadTeste f;
  bool pessoa = false;
  f.OnClose = [&](TForm& x, TCloseAction&) { pessoa = x.FechadoPeloUsuario(); };
  f.ShowMdi(&area);
  f.SubJanela()->close();               // the sub-window's close button
  EXPECT_TRUE(pessoa);
  EXPECT_FALSE(f.SubJanela()->isVisible());  // caHide: hidden, not freed
}

TEST(Form, OnCloseComCaNoneRecusaEExcecaoTambem) {
  QMdiArea area;
  area.show();
  tcadTeste f;
  f.ShowMdi(&area);
  f.OnClose = [](TForm&, TCloseAction& a) { a = TCloseAction::caNone; };
  EXPECT_FALSE(f.Close());
  EXPECT_TRUE(f.SubJanela()->isVisible());

  std::vector<QString> erros;
  Aplicacao::InstalarTratador([&](std::exception_ptr e) {
    try { std::rethrow_exception(e); } catch (const std::exception& x) { erros.push_back(x.what()); }
  });
  f.OnClose = [](TForm&, TCloseAction&) { throw std::runtime_error("falhou ao salvar"); };
  EXPECT_FALSE(f.Close());
  EXPECT_EQ(erros, std::vector<QString>{"falhou ao salvar"});
  Aplicacao::InstalarTratador({});
  f.OnClose = nullptr;
  EXPECT_TRUE(f.Close());                // Qt's close machinery is still sound
}

// A table of the form in the middle of an edit, with no database behind it.
class TabelaEmEdicao : public TDataSet {
public:
  using TDataSet::TDataSet;
  Tipo TipoDataSet() const override { return Tipo::Tabela; }
  void Editar() { state_ = TDataSetState::dsEdit; }
  void Parar() { state_ = TDataSetState::dsInactive; }

protected:
  std::unique_ptr<FonteLinhas> CriarFonte() override { return nullptr; }
};

// Escape that no control takes closes the form as its close button does
// (the person's close), in the MDI area and run modally; not with a
// modifier.  While one of its tables is in an edit the person changed (here
// a box bound to it holds typed text) it asks first: Não leaves the edit and
// the form as they are, Sim cancels the edit (closing would post it) and
// closes.  An edit left untouched is cancelled without a question.
TEST(Form, EscFechaOFormularioEPerguntaDuranteUmaEdicao) {
  DialogosRoteiro roteiro;
  QMdiArea area;
  area.show();
  tcadTeste f;
  auto* campo = new QLineEdit(&f);
  auto* tabela = new TabelaEmEdicao(&f);
  f.ShowMdi(&area);
  campo->setFocus();

  auto* fonte = new TDataSource(&f);
  fonte->SetDataSet(tabela);
  auto* ligacao = new TFieldDataLink(campo);
  ligacao->SetDataSource(fonte);
  tabela->Editar();
  ligacao->Modificar();
  roteiro.EsperarMensagem("Descartar o que foi digitado?", 2);
  QTest::keyClick(campo, Qt::Key_Escape);
  EXPECT_TRUE(f.SubJanela()->isVisible());
  EXPECT_TRUE(tabela->Editando());
  EXPECT_EQ(roteiro.Pendentes(), 0u);
  QTest::keyClick(campo, Qt::Key_Escape, Qt::ShiftModifier);
  EXPECT_TRUE(f.SubJanela()->isVisible());

  roteiro.EsperarMensagem("Descartar o que foi digitado?", 1);
  QTest::keyClick(campo, Qt::Key_Escape);
  EXPECT_EQ(roteiro.Pendentes(), 0u);
  EXPECT_FALSE(tabela->Editando());
  EXPECT_FALSE(f.SubJanela()->isVisible());
  EXPECT_TRUE(f.FechadoPeloUsuario());

  tcadTeste intocado;
  auto* outroCampo = new QLineEdit(&intocado);
  auto* intocada = new TabelaEmEdicao(&intocado);
  intocado.ShowMdi(&area);
  outroCampo->setFocus();
  intocada->Editar();
  QTest::keyClick(outroCampo, Qt::Key_Escape);
  EXPECT_FALSE(intocada->Editando());
  EXPECT_FALSE(intocado.SubJanela()->isVisible());

  tcadTeste modal;
  modal.SetName("modalTeste");
  roteiro.EsperarModal("modalTeste", [](QWidget& w) {
    QTest::keyClick(&w, Qt::Key_Escape);
    return 99;   // ignored: Escape closed the form
  });
  EXPECT_EQ(modal.ShowModal(), mrCancel);
  EXPECT_FALSE(modal.isVisible());
}

// The main window, the MDI area's own window, is never closed by Escape:
// leaving it is "Sair".
TEST(Form, EscNaoFechaAJanelaPrincipal) {
  tcadTeste principal;
  auto* area = new QMdiArea(&principal);
  auto* campo = new QLineEdit(&principal);
  DefinirAreaMdi(area);
  principal.show();
  campo->setFocus();
  QTest::keyClick(campo, Qt::Key_Escape);
  EXPECT_TRUE(principal.isVisible());
  DefinirAreaMdi(nullptr);
}

TEST(Form, KeyPreviewVeATeclaAntesDoControle) {
  tcadTeste f;
  f.show();
  std::vector<int> teclas;
  f.KeyPreview = true;
  f.OnKeyDown = [&](TForm&, int& tecla, Qt::KeyboardModifiers) {
    teclas.push_back(tecla);
    if (tecla == Qt::Key_F3) tecla = 0;           // swallowed
  };
  f.OnKeyPress = [](TForm&, QChar& c) {
    if (c == QLatin1Char('\r')) c = QChar();      // Enter never reaches a control
    else if (c == QLatin1Char('a')) c = QLatin1Char('A');
  };
  QTest::keyClicks(f.eCod, "ab");
  QTest::keyClick(f.eCod, Qt::Key_F3);
  bool enter = false;
  QObject::connect(f.eCod, &QLineEdit::returnPressed, [&] { enter = true; });
  QTest::keyClick(f.eCod, Qt::Key_Return);
  EXPECT_EQ(f.eCod->text(), "Ab");
  EXPECT_FALSE(enter);
  EXPECT_EQ(teclas, (std::vector<int>{Qt::Key_A, Qt::Key_B, Qt::Key_F3, Qt::Key_Return}));

  f.KeyPreview = false;
  QTest::keyClicks(f.eCod, "a");
  EXPECT_EQ(f.eCod->text(), "Aba");
  EXPECT_EQ(teclas.size(), 4u);
}

// Freeing a focused control moves the focus; a form's focus handler that ran
// then would read controls already freed.
TEST(Form, SeguirFocoParaAntesDeOsControlesIrem) {
  auto* f = new TForm;
  auto* painel = new QWidget(f);
  auto* campo = new QLineEdit(painel);
  auto* outro = new QLineEdit(painel);
  int mudancas = 0;
  f->SeguirFoco([&](QWidget*, QWidget*) { ++mudancas; });
  f->show();
  QApplication::setActiveWindow(f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  campo->setFocus();
  outro->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([outro] { return outro->hasFocus(); }));
  EXPECT_GT(mudancas, 0);               // followed while the form lives
  const int antes = mudancas;
  delete f;
  EXPECT_EQ(mudancas, antes);
}

#include "form_test.moc"
