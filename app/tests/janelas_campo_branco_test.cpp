// test-label: db
// A record posted with a required field left blank: the framework's
// "Cadastro Incompleto" is told once, and "Preencher o Campo" puts the focus
// into the box of the record that refused, in its own window, whatever
// other windows hold a new record too, and on the record panel even when
// the register shows its list.
#include <QTest>

#include "app/tests/janelas_teste.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/geral/formulario_cadastro.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/tratarexcecao.h"
#include "foundation/ui/aplicacao.h"
#include "foundation/ui/datalink.h"
#include "foundation/ui/dialogos_qt.h"
#include "foundation/ui/men.h"

namespace {

class CampoEmBrancoNaJanela : public JanelasAbertasPeloMenu {
protected:
  void SetUp() override {
    JanelasAbertasPeloMenu::SetUp();
    if (HasFatalFailure()) return;
    // The handler main() installs: the refusal reaches the user through it.
    Aplicacao::InstalarTratador([](std::exception_ptr erro) { TratarExcecao(erro); });
    Iniciar();
    if (HasFatalFailure()) return;
    // Every message is read; "Cadastro Incompleto" is answered by its own
    // buttons (the check answers "Preencher o Campo"), any other with OK.
    dialogos.responder = [this](const QString& titulo, const QString& texto) -> std::optional<int> {
      mensagens << titulo + QStringLiteral(": ") + texto;
      return 1;
    };
  }
  void TearDown() override {
    Aplicacao::InstalarTratador({});
    JanelasAbertasPeloMenu::TearDown();
  }

  static void Tecla(int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* alvo = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
    ASSERT_NE(alvo, nullptr);
    QTest::keyClick(alvo, static_cast<Qt::Key>(tecla), mod);
    Processar();
  }

  static TDataSet* Registro(TForm& f) { return Navegador(f) ? Navegador(f)->DataSet() : nullptr; }

  // The new record dropped and the window closed, as the user leaves it.
  void Descartar(TForm& f) {
    Registro(f)->Cancel();
    dialogos.fechando = true;
    f.SubJanela()->close();
    Processar();
    dialogos.fechando = false;
  }

  // The window brought forward and a new record started by Ctrl+Insert
  // from the box that has its focus.
  static bool NovoRegistro(TForm& f) {
    QApplication::setActiveWindow(f.window());
    if (QMdiSubWindow* sub = f.SubJanela()) sub->mdiArea()->setActiveSubWindow(sub);
    Processar();
    if (QWidget* foco = f.focusWidget()) foco->setFocus();
    Processar();
    Tecla(Qt::Key_Insert, Qt::ControlModifier);
    return Registro(f) && Registro(f)->State() == TDataSetState::dsInsert;
  }

  // "Confirmar" by its keys in the window, the refusal answered "Preencher
  // o Campo"; what is wrong with where the focus went (empty: the box of
  // the refused record, in its window, bound to a required field left
  // blank, named by the message).
  QString ConfirmarEmBranco(TForm& f) {
    mensagens.clear();
    QApplication::setActiveWindow(f.window());
    if (QMdiSubWindow* sub = f.SubJanela()) sub->mdiArea()->setActiveSubWindow(sub);
    Processar();
    if (QWidget* foco = f.focusWidget()) foco->setFocus();
    Processar();
    Tecla(Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    Processar();
    return OndeFoiOFoco(f);
  }

  QString OndeFoiOFoco(TForm& f) {
    const qsizetype incompletos = std::count_if(mensagens.begin(), mensagens.end(), [](const QString& m) {
      return m.startsWith(QStringLiteral("Cadastro Incompleto"));
    });
    if (incompletos != 1 || mensagens.size() != 1)
      return QStringLiteral("mensagens: ") + mensagens.join(QStringLiteral(" / "));
    QWidget* foco = QApplication::focusWidget();
    const auto* controle = dynamic_cast<const TControleDeCampo*>(foco);
    if (!foco || !f.isAncestorOf(foco) || !controle)
      return QStringLiteral("foco fora da janela: ") +
             (foco ? QString::fromUtf8(foco->metaObject()->className()) + u' ' + foco->objectName() +
                         QStringLiteral(" de ") + foco->window()->windowTitle()
                   : QStringLiteral("nenhum"));
    if (!foco->isVisible()) return QStringLiteral("caixa oculta: ") + foco->objectName();
    const TField* campo = controle->Field();
    if (!campo || campo->DataSet() != Registro(f) || !campo->Required || !campo->AsString().trimmed().isEmpty())
      return QStringLiteral("caixa de outro campo: ") + foco->objectName();
    const QString nome = campo->DisplayLabel.isEmpty() ? foco->accessibleName() : campo->DisplayLabel;
    if (!mensagens[0].contains(QStringLiteral("'") + nome + QStringLiteral("'")))
      return QStringLiteral("a mensagem não nomeia ") + nome + QStringLiteral(": ") + mensagens[0];
    return {};
  }

  QStringList mensagens;
};

// Two registers in a new record each: "Confirmar" in either one, blank,
// takes the focus to its own box (the other window's box of the same field
// is left alone, its record still in insert).
TEST_F(CampoEmBrancoNaJanela, DuasJanelasEmInclusao) {
  if (HasFatalFailure()) return;
  const struct {
    QStringList primeiro, segundo;
  } casos[] = {
      {{"Cadastros", "Fornecedores"}, {"Cadastros", "Clientes"}},
      {{"Cadastros", "Clientes"}, {"Cadastros", "Fornecedores"}},
      {{"Comercial", "Pedido"}, {"Comercial", "Trocas e Devoluções"}},
      {{"Comercial", "Trocas e Devoluções"}, {"Comercial", "Pedido"}},
  };
  for (const auto& c : casos) {
    for (bool confirmaOSegundo : {true, false}) {
      const QString nome = c.primeiro.join(" > ") + QStringLiteral(" e ") + c.segundo.join(" > ") +
                           (confirmaOSegundo ? QStringLiteral(", o segundo") : QStringLiteral(", o primeiro"));
      SCOPED_TRACE(nome.toStdString());
      QPointer<TForm> a = AbrirNaArea(c.primeiro);
      ASSERT_NE(a, nullptr);
      ASSERT_TRUE(NovoRegistro(*a));
      QPointer<TForm> b = AbrirNaArea(c.segundo);
      ASSERT_NE(b, nullptr);
      ASSERT_TRUE(NovoRegistro(*b));
      TForm& confirmado = confirmaOSegundo ? *b : *a;
      TForm& outro = confirmaOSegundo ? *a : *b;
      EXPECT_EQ(ConfirmarEmBranco(confirmado).toStdString(), "");
      EXPECT_EQ(Registro(confirmado)->State(), TDataSetState::dsInsert);
      EXPECT_EQ(Registro(outro)->State(), TDataSetState::dsInsert);
      dialogos.fechando = true;
      for (QPointer<TForm> f : {a, b}) {
        if (!f) continue;
        Registro(*f)->Cancel();
        f->SubJanela()->close();
        Processar();
      }
      dialogos.fechando = false;
    }
  }
  EXPECT_TRUE(falhas.empty());
}

// The real "Cadastro Incompleto" box, left with Escape: Escape answers
// "Preencher o Campo", the focus goes to the box of the required field
// and the record is still being typed.
class EscNaCaixaIncompleta : public Dialogos {
public:
  EscNaCaixaIncompleta(DialogosConferencia& d, QStringList& mensagens) : d_(d), mensagens_(mensagens) {}
  int Mensagem(const QString& t, const QString& x, int f, int b) override { return d_.Mensagem(t, x, f, b); }
  int MensagemBotoes(const QString& t, const QString& x, int f, const QList<int>& r, const QStringList& l, int p,
                     int c) override {
    return d_.MensagemBotoes(t, x, f, r, l, p, c);
  }
  int MensagemBotoesFocada(const QString& t, const QString& x, int f, const QList<int>& r, const QStringList& l,
                           int foco) override {
    mensagens_ << t + QStringLiteral(": ") + x;
    return real_.MensagemBotoesFocada(t, x, f, r, l, foco);
  }
  void FecharMensagem() override {}
  int PerguntarValor(const QString& t, const QString& m, const QString& p, int n, QString& r) override {
    return d_.PerguntarValor(t, m, p, n, r);
  }
  QStringList EscolherArquivo(const PedidoArquivo& p) override { return d_.EscolherArquivo(p); }
  int ExecutarModal(QWidget& w) override {
    auto* caixa = qobject_cast<TfMen*>(&w);
    if (!caixa) return d_.ExecutarModal(w);
    QTest::keyClick(caixa->focusWidget() ? caixa->focusWidget() : caixa, Qt::Key_Escape);
    return caixa->ModalResult();
  }

private:
  DialogosConferencia& d_;
  QStringList& mensagens_;
  DialogosQt real_;
};

TEST_F(CampoEmBrancoNaJanela, EscNaCaixaPreencheOCampo) {
  if (HasFatalFailure()) return;
  QPointer<TForm> f = AbrirNaArea({"Cadastros", "Fornecedores"});
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(NovoRegistro(*f));
  EscNaCaixaIncompleta esc(dialogos, mensagens);
  Dialogos* antes = InstalarDialogos(&esc);
  const QString onde = ConfirmarEmBranco(*f);
  InstalarDialogos(antes);
  EXPECT_EQ(onde.toStdString(), "");
  EXPECT_EQ(Registro(*f)->State(), TDataSetState::dsInsert);
  Descartar(*f);
  EXPECT_TRUE(falhas.empty());
}

// A register opened by a look-up's "Inserir" over a window in insert (the
// fiscal class and the section from a new product): "Confirmar" blank is
// told once and the focus goes into the register's own box, not into the
// product's box of the same field underneath.
TEST_F(CampoEmBrancoNaJanela, CadastroAbertoDaPesquisaSobreOutraJanela) {
  if (HasFatalFailure()) return;
  const struct {
    const char* caixa;      // the product's look-up box
    const char* cadastro;   // the register "Inserir" opens
  } casos[] = {{"eCodClaFis", "Cadastro de Classificações Fiscais"},
               {"eCodSecMer", "Cadastro de Seções de Mercadorias/Insumos"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caixa);
    QString onde = QStringLiteral("(o cadastro não abriu)");
    bool produtoEmInclusao = false;
    dialogos.janela = QStringLiteral("Cadastros > Produtos");
    dialogos.aoAbrirModal = [&](QWidget& w) {
      if (auto* busca = qobject_cast<TFinGer*>(&w)) {
        busca->inserir->click();
        (void)QTest::qWaitFor([&] { return onde != QStringLiteral("(o cadastro não abriu)"); }, 5000);
        return;
      }
      auto* f = qobject_cast<TForm*>(&w);
      if (!f) return;
      if (f->windowTitle() == QString::fromUtf8(c.cadastro)) {
        if (!Registro(*f) || Registro(*f)->State() != TDataSetState::dsInsert) {
          onde = QStringLiteral("o cadastro não abriu numa linha nova");
          return;
        }
        onde = ConfirmarEmBranco(*f);
        Registro(*f)->Cancel();
        return;
      }
      if (!f->inherits("tcadMer") || !NovoRegistro(*f)) return;
      produtoEmInclusao = true;
      QWidget* caixa = f->findChild<QWidget*>(QString::fromLatin1(c.caixa));
      if (!caixa) return;
      if (auto* comBusca = qobject_cast<tEditFind*>(caixa)) caixa = comBusca->EditCodigo();
      caixa->setFocus();
      Processar();
      Tecla(Qt::Key_F3);
      Registro(*f)->Cancel();
    };
    QAction* acao = Item({"Cadastros", "Produtos"});
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    Processar();
    dialogos.aoAbrirModal = {};
    EXPECT_TRUE(produtoEmInclusao);
    EXPECT_EQ(onde.toStdString(), "");
  }
  EXPECT_TRUE(falhas.empty());
}

// In the list view (Ctrl+L) the record panel is hidden: a new record,
// "Preencher o Campo" and a register's own refusal show it again, "Lista"
// unticked, and the box they focus shows; Escape on the record left as
// untouched as before asks nothing.
TEST_F(CampoEmBrancoNaJanela, ListaDaLugarAoPainelDoRegistro) {
  if (HasFatalFailure()) return;
  QPointer<TForm> f = AbrirNaArea({"Cadastros", "Outros Cadastros (Tipos)", "Conta Corrente"});
  ASSERT_NE(f, nullptr);
  auto* lista = f->findChild<QAction*>(QStringLiteral("Lista1"));
  ASSERT_NE(lista, nullptr);
  QApplication::setActiveWindow(f->window());
  if (QWidget* foco = f->focusWidget()) foco->setFocus();
  Processar();
  Tecla(Qt::Key_L, Qt::ControlModifier);
  ASSERT_TRUE(lista->isChecked());
  ASSERT_TRUE(NovoRegistro(*f));
  // A new record is typed on its panel: Ctrl+Insert brings it back.
  EXPECT_FALSE(lista->isChecked());
  ASSERT_NE(f->focusWidget(), nullptr);
  EXPECT_TRUE(f->focusWidget()->isVisible());
  // Back to the list with the record still being typed.
  Tecla(Qt::Key_L, Qt::ControlModifier);
  ASSERT_TRUE(lista->isChecked());
  EXPECT_EQ(ConfirmarEmBranco(*f).toStdString(), "");

  EXPECT_FALSE(lista->isChecked());
  // The record is as untouched as before "Confirmar": Escape asks nothing
  // and leaves no row.
  const int tipos = Contar("select count(*) from tipcc");
  mensagens.clear();
  Tecla(Qt::Key_Escape);
  EXPECT_EQ(mensagens.join(QStringLiteral(" / ")).toStdString(), "");
  EXPECT_TRUE(!f || !f->isVisible() || !Registro(*f)->Editando());
  EXPECT_EQ(Contar("select count(*) from tipcc"), tipos);
  if (f && f->isVisible()) Descartar(*f);   // still open: Escape did not close it

  // A register's own refusal, in the list: the panel comes back with the
  // focus in the box refused.
  f = AbrirNaArea({"Cadastros", "Outros Cadastros (Tipos)", "Tipo de Terminal Caixa"});
  ASSERT_NE(f, nullptr);
  lista = f->findChild<QAction*>(QStringLiteral("Lista1"));
  ASSERT_NE(lista, nullptr);
  ASSERT_TRUE(NovoRegistro(*f));
  Tecla(Qt::Key_L, Qt::ControlModifier);
  ASSERT_TRUE(lista->isChecked());
  mensagens.clear();
  Tecla(Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(mensagens.join(QStringLiteral(" / ")).toStdString(),
            "Não pode confirmar!: É necessário informar se o tipo de caixa é Débito ou Crédito.");
  EXPECT_FALSE(lista->isChecked());
  QWidget* foco = QApplication::focusWidget();
  const QWidget* debitoCredito = f->findChild<QWidget*>(QStringLiteral("rgDebCre"));   // its choices take the focus
  ASSERT_NE(debitoCredito, nullptr);
  EXPECT_TRUE(foco && foco->isVisible() && (foco == debitoCredito || debitoCredito->isAncestorOf(foco)))
      << (foco ? foco->objectName().toStdString() : "(nenhum)");
  Descartar(*f);
  EXPECT_TRUE(falhas.empty());
}

}  // namespace
