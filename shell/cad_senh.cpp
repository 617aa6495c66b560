// The password-change dialog.
#include "shell/cad_senh.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/ligacao_formulario.h"
#include "foundation/geral/senha.h"
#include "foundation/mensagem.h"
#include "foundation/ui/teclas_formulario.h"
#include "shell/sessao_usuario.h"
#include "ui_cad_senh.h"

namespace {

// Calls a function when the watched control loses the focus.
class AoSair : public QObject {
public:
  AoSair(QObject* pai, std::function<void()> f) : QObject(pai), f_(std::move(f)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusOut) f_();
    return false;
  }

private:
  std::function<void()> f_;
};

}  // namespace

Tcadsenha::Tcadsenha(QWidget* dono) : TForm(dono) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  KeyPreview = true;

  Ui::Tcadsenha ui;
  ui.setupUi(this);
  LigarPropriedades(*this);
  EditLogin = ui.EditLogin;
  EditSenha = ui.EditSenha;
  Edit1 = ui.Edit1;
  Edit2 = ui.Edit2;
  OKBtn = ui.OKBtn;
  CancelBtn = ui.CancelBtn;
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(200);

  EditSenha->installEventFilter(new AoSair(this, [this] { EditSenhaExit(); }));
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  connect(this, &TForm::fechado, Timer1, &QTimer::stop);
  OnActivate = [this](TForm&) { FormActivate(); };
  OnKeyDown = [this](TForm&, int& tecla, Qt::KeyboardModifiers) {
    if (!TeclaEnter(tecla)) return;
    QWidget* ativo = focusWidget();
    QWidget* destino = nullptr;
    if (ativo == EditLogin) destino = EditSenha;
    else if (ativo == EditSenha) destino = Edit1->isEnabled() ? static_cast<QWidget*>(Edit1) : CancelBtn;
    else if (ativo == Edit1) destino = Edit2;
    else if (ativo == Edit2) destino = OKBtn->isEnabled() ? static_cast<QWidget*>(OKBtn) : CancelBtn;
    if (!destino) return;
    tecla = 0;
    destino->setFocus();
  };
  // An Enter typed while the form itself has the focus goes nowhere.
  OnKeyPress = [](TForm& f, QChar& tecla) { AnularEnter(f, tecla); };
}

void Tcadsenha::FormActivate() {
  Timer1->start();
  OKBtn->setEnabled(false);
  EditSenha->clear();
  Edit1->clear();
  Edit2->clear();
  Edit1->setEnabled(false);
  Edit2->setEnabled(false);
  codVerificado_.clear();
}

bool Tcadsenha::EditSenhaExit() {
  static bool conferindo = false;   // the message box takes the focus away again
  if (conferindo) return false;
  conferindo = true;
  struct Fim { ~Fim() { conferindo = false; } } fim;
  const QString cod = CodigoDoLogin(EditLogin->text());
  if (cod.isEmpty()) {
    RegistrarFalhaSenha();
    ExibirMensagem(QStringLiteral("Aviso"), QStringLiteral("Usuário não encontrado"), 3, 1);
  } else if (!ConferirSenhaUsuario(cod, EditSenha->text())) {
    ExibirMensagem(QStringLiteral("Aviso"), QStringLiteral("Senha não confere"), 3, 1);
  } else {
    codVerificado_ = cod;
    Edit1->setEnabled(true);
    Edit2->setEnabled(true);
    Edit1->setFocus();
    return true;
  }
  EditLogin->setFocus();
  return false;
}

void Tcadsenha::Timer1Timer() {
  OKBtn->setEnabled(!codVerificado_.isEmpty() && !Edit1->text().isEmpty() && Edit1->text() == Edit2->text());
}

void Tcadsenha::OKBtnClick() {
  Timer1Timer();
  if (!OKBtn->isEnabled()) return;
  DefinirSenhaUsuario(codVerificado_, Edit1->text());
  SetModalResult(mrOk);
}

void TrocarSenha() {
  std::unique_ptr<TForm> dialogo(CriarFormulario(QStringLiteral("Tcadsenha")));
  if (dialogo) dialogo->ShowModal();
}
