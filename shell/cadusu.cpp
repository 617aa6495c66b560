// The user register: components, record rules and closing.  The rights
// lists are in cadusu_listas.cpp, the import in cadusu_importar.cpp.
#include "shell/cadusu.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QValidator>

#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/senha.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/menu.h"
#include "shell/cadusu_direitos.h"
#include "ui_cadusu.h"

namespace {
// Logins and passwords are typed in lower case.
class Minusculas : public QValidator {
public:
  using QValidator::QValidator;
  State validate(QString& texto, int&) const override {
    texto = texto.toLower();
    return Acceptable;
  }
};

// While the record is being edited, the login edit keeps the focus as long
// as it is empty.
class LoginObrigatorio : public QObject {
public:
  LoginObrigatorio(QLineEdit* edit, TDataSet* ds) : QObject(edit), edit_(edit), ds_(ds) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusOut && edit_->text().trimmed().isEmpty() &&
        ds_->Editando())
      QTimer::singleShot(0, edit_, [e = edit_] { e->setFocus(); });
    return false;
  }

private:
  QLineEdit* edit_;
  TDataSet* ds_;
};

[[noreturn]] void Abortar() { throw tMeuErro(QStringLiteral("SemMensagem")); }

}  // namespace

TcadUsu::TcadUsu(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  SetCaption(QStringLiteral("Cadastro de Usuário - [") + Pg.gUsuario + QStringLiteral("]"));
  CriarComponentes();
  CarregarFiguras();
  MontarArvore();
  LigarEventos();
  PrepararFormulario(*this);
  PreencherDireitos();
}

void TcadUsu::CriarComponentes() {
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("usuario"));
  p->SetIndexFieldNames(QStringLiteral("usu"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);

  Ui::TcadUsu ui;
  ui.setupUi(this);
  MainMenu1 = ui.MainMenu1;
  Movimento1 = ui.Movimento1;
  Importar1 = ui.Importar1;
  nav = ui.nav;
  pDad = ui.pDad;
  lCod = ui.lCod;
  DBEdit1 = ui.DBEdit1;
  lUsu = ui.lUsu;
  DBEdit2 = ui.DBEdit2;
  lLog = ui.lLog;
  DBEdit3 = ui.DBEdit3;
  lSen = ui.lSen;
  eSen = ui.eSen;
  tv = ui.tv;
  clCad = ui.clCad;
  lDes = ui.lDes;
  clUsu = ui.clUsu;
  pImp = ui.pImp;   // the import's panel: shown only as its own dialog
  eUsuImp = ui.eUsuImp;
  bOkImp = ui.bOkImp;
  bCanImp = ui.bCanImp;
  DBEdit3->setValidator(new Minusculas(DBEdit3));
  eSen->setValidator(new Minusculas(eSen));
}

void TcadUsu::LigarEventos() {
  p->AfterScroll = [this](TDataSet&) {
    eSen->clear();
    PreencherDireitos();
  };
  p->AfterInsert = [this](TDataSet&) { inserindo_ = true; };
  p->AfterCancel = [this](TDataSet&) {
    inserindo_ = false;
    eSen->clear();
    PreencherDireitos();
  };
  p->BeforePost = [this](TDataSet&) { AntesDeGravar(); };
  p->AfterPost = [this](TDataSet&) { DepoisDeGravar(); };
  p->BeforeDelete = [this](TDataSet&) { AntesDeExcluir(); };

  // Typing a password edits the record (through the navigator, which asks
  // the user's right to alter).
  connect(eSen, &QLineEdit::textEdited, this, [this](const QString& texto) {
    if (texto.isEmpty() || p->State() != TDataSetState::dsBrowse) return;
    nav->Edit();
    if (p->State() == TDataSetState::dsBrowse) eSen->clear();
  });
  DBEdit3->installEventFilter(new LoginObrigatorio(DBEdit3, p));

  connect(tv, &QTreeWidget::currentItemChanged, this, [this] { PreencherDireitos(); });
  connect(tv, &QTreeWidget::itemPressed, this, [this] {
    if (p->Active()) p->CheckBrowseMode();
  });
  connect(clCad, &QListWidget::currentItemChanged, this, [this] {
    if (!preenchendo_) DireitoEscolhido();
  });
  connect(clCad, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) { DireitoMarcado(i); });
  connect(clUsu, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) { UsuarioMarcado(i); });
  AoClicar(Importar1, [this] { Importar1Click(); });
  // The import's buttons end the dialog that holds the panel.
  auto fecharImportacao = [this](int resultado) {
    if (auto* dialogo = qobject_cast<TForm*>(pImp->window())) dialogo->SetModalResult(resultado);
  };
  connect(bOkImp, &QPushButton::clicked, this, [fecharImportacao] { fecharImportacao(mrOk); });
  connect(bCanImp, &QPushButton::clicked, this, [fecharImportacao] { fecharImportacao(mrCancel); });

  OnShow = [this](TForm&) {
    if (p->Active() && p->IsEmpty() && p->State() == TDataSetState::dsBrowse) p->Insert();
  };
  // A pending edit is posted, even a new record nobody typed in: its checks
  // refuse it with their message and the window stays open.
  OnCloseQuery = [this](TForm&) {
    if (p->Active() && p->Editando()) p->Post();
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("Caso tenha alterado alguma permissão, é necessário fechar o sistema para que as "
                                  "alterações tenham efeito."),
                   4, 1);
    return true;
  };
}

int TcadUsu::UsuarioAtual() const {
  if (!p->Active() || p->State() == TDataSetState::dsInsert || p->IsEmpty()) return 0;
  return p->FieldByName(QStringLiteral("cod"))->AsInteger();
}

void TcadUsu::AntesDeGravar() {
  const int cod = p->State() == TDataSetState::dsInsert ? 0 : p->FieldByName(QStringLiteral("cod"))->AsInteger();
  if (LoginEmUso(p->FieldByName(QStringLiteral("log"))->AsString(), cod)) {
    ExibirMensagem(QStringLiteral("Não pode Confirmar"),
                   QStringLiteral("Já existe um usuário com o mesmo login. Cadastre um login diferente."), 1, 1);
    DBEdit3->setFocus();
    Abortar();
  }
  const QString senha = eSen->text();
  if (senha.isEmpty()) {
    if (cod != 0) return;   // the stored password stays
    ExibirMensagem(QStringLiteral("Não pode Confirmar"), QStringLiteral("Informe a senha do usuário."), 1, 1);
    eSen->setFocus();
    Abortar();
  }
  p->FieldByName(QStringLiteral("senhas"))->SetAsString(GerarHashSenha(senha));
  p->FieldByName(QStringLiteral("sen"))->SetAsString(QString());
}

void TcadUsu::DepoisDeGravar() {
  eSen->clear();
  const bool novo = inserindo_;
  inserindo_ = false;
  PreencherDireitos();
  if (!novo || UsuarioAtual() <= 1) return;
  ExibirMensagem(QStringLiteral("Novo Usuário Cadastrado"),
                 QStringLiteral("O Usuário foi cadastrado com sucesso, porém está sem permissões, informe um usuário "
                                "que se pareça com esse novo usuário para importar as permissões"),
                 4, 1);
  ImportarPermissoes(false, true);
}

void TcadUsu::AntesDeExcluir() {
  if (p->FieldByName(QStringLiteral("cod"))->AsInteger() != 1) return;
  ExibirMensagem(QStringLiteral("Não pode Excluir"), QStringLiteral("Não pode excluir o supervisor"), 4, 1);
  Abortar();
}
