// The login dialog.
#include "shell/getsen.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/ligacao_formulario.h"
#include "foundation/geral/senha.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/digitacao.h"
#include "foundation/ui/teclas_formulario.h"
#include "shell/sessao_usuario.h"
#include "ui_getsen.h"

namespace {

// Opens the user register ready to insert, for the first user.
void CadastrarPrimeiroUsuario() {
  ExibirMensagem(QStringLiteral("Não existe usuário cadastrado"), QStringLiteral("Favor cadastrar o supervisor"), 4, 1);
  struct Inserindo {
    Inserindo() { Pg.gAbrirInserir = true; }
    ~Inserindo() { Pg.gAbrirInserir = false; }
  } inserindo;
  std::unique_ptr<TForm> cadastro(CriarFormulario(QStringLiteral("TcadUsu")));
  if (!cadastro) return;
  if (auto* fonte = Componente<TDataSource>(cadastro.get(), QStringLiteral("dsp"))) fonte->SetEnabled(true);
  cadastro->ShowModal();
}

}  // namespace

TfGetSen::TfGetSen(QWidget* dono) : TForm(dono) {
  DispensarDigitacao(*this);   // the login: Escape leaves the program
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  KeyPreview = true;

  Ui::TfGetSen ui;
  ui.setupUi(this);
  LigarPropriedades(*this);
  EditLogin = ui.EditLogin;
  Editsenha = ui.Editsenha;
  BitBtn2 = ui.BitBtn2;
  BitBtn1 = ui.BitBtn1;
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);

  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  OnActivate = [this](TForm&) { Timer1->start(); };
  // Enter in the password logs in; elsewhere the shared keys apply.
  OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    if (TeclaEnter(tecla) && ControleAtivo(f) == Editsenha) {
      tecla = 0;
      BitBtn2Click();
      return;
    }
    TratarTeclasFormulario(f, tecla, estado);
  };
}

void TfGetSen::Timer1Timer() {
  Timer1->stop();
  if (cadastrandoPrimeiro_ || !SemUsuarioCadastrado()) return;
  const QScopedValueRollback<bool> cadastrando(cadastrandoPrimeiro_, true);
  CadastrarPrimeiroUsuario();
}

bool TfGetSen::BitBtn2Click() {
  QString nome;
  const QString cod = CodigoDoLogin(EditLogin->text(), &nome);
  bool entrou = false;
  if (cod.isEmpty()) {
    RegistrarFalhaSenha();
    ExibirMensagem(QStringLiteral("Atenção!!"), QStringLiteral("Usuário não encontrado."), 4, 1);
  } else {
    entrou = ConferirSenhaUsuario(cod, Editsenha->text());
    if (entrou)
      IniciarSessao(cod, nome);
    else
      ExibirMensagem(QStringLiteral("Atenção!!"), QStringLiteral("Senha não confere."), 4, 1);
  }
  if (!entrou) {
    EditLogin->setFocus();
    return false;
  }
  SetModalResult(mrOk);
  return true;
}

bool SemUsuarioCadastrado() {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select 1 from usuario limit 1");
  q.Open();
  return q.IsEmpty();
}

bool SolicitarLogin() {
  std::unique_ptr<TForm> login(CriarFormulario(QStringLiteral("TfGetSen")));
  if (!login) return false;
  return login->ShowModal() == mrOk;
}
