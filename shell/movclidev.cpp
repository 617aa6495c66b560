// The supervisor release dialog.
#include "shell/movclidev.h"

#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "foundation/geral/ligacao_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/senha.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "shell/requisicoes_liberacao.h"
#include "shell/sessao_usuario.h"
#include "ui_movclidev.h"

namespace {
void RecusarLiberacao(const QString& texto) {
  ExibirMensagem(QStringLiteral("Acesso não liberado"), texto, 1, 1);
}
}  // namespace

TMovCliDev::TMovCliDev(QWidget* dono) : TForm(dono), gerador(QRandomGenerator::system()->generate()) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  ds = new TDataSource(this);
  ds->setObjectName(QStringLiteral("ds"));
  Ui::TMovCliDev ui;
  ui.setupUi(this);
  LigarPropriedades(*this);
  DBGrid1 = ui.DBGrid1;
  pSen = ui.pSen;
  eLog = ui.eLog;
  eSen = ui.eSen;
  eDadAdi = ui.eDadAdi;
  BitBtn1 = ui.BitBtn1;
  BitBtn2 = ui.BitBtn2;
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);

  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  OnShow = [this](TForm&) { FormShow(); };
  OnClose = [this](TForm&, TCloseAction&) {
    Timer1->stop();
    ApagarRequisicao();
  };
}

void TMovCliDev::FormShow() {
  if (!ds->DataSet()) DBGrid1->hide();
  if (DireitoDoUsuario(Pg.gCodUsuario, Cadastro + QLatin1Char('.') + Opcao) == DireitoUsuario::Concedido) {
    pSen->hide();
  } else {
    NumReq = GravarRequisicao(Cadastro, Opcao, eDadAdi->toPlainText().split(QLatin1Char('\n')), gerador);
    if (NumReq >= 0) requisicao_ = PastaRequisicoes(Cadastro, Opcao) + QLatin1Char('/') + QString::number(NumReq);
    Timer1->start();
  }
  adjustSize();
  if (eLog->isVisibleTo(this) && eLog->isEnabled()) eLog->setFocus();
}

void TMovCliDev::BitBtn1Click() {
  if (pSen->isHidden()) {
    SetModalResult(mrOk);
    return;
  }
  ConferirSupervisor();
}

void TMovCliDev::ConferirSupervisor() {
  const QString cod = CodigoDoLogin(eLog->text());
  if (cod.isEmpty()) RegistrarFalhaSenha();
  if (cod.isEmpty() || !ConferirSenhaUsuario(cod, eSen->text())) {
    RecusarLiberacao(QStringLiteral("Usuário ou Senha invalido"));
    return;
  }
  switch (DireitoDoUsuario(cod, Cadastro + QLatin1Char('.') + Opcao)) {
    case DireitoUsuario::Concedido:
      SetModalResult(mrOk);
      break;
    case DireitoUsuario::Ausente:
      RecusarLiberacao(QStringLiteral("Opção: ") + Cadastro + QLatin1Char('.') + Opcao +
                       QStringLiteral(" não encontrada"));
      break;
    case DireitoUsuario::Negado:
      RecusarLiberacao(QStringLiteral("Usuário sem acesso"));
      break;
  }
}

void TMovCliDev::Timer1Timer() {
  if (requisicao_.isEmpty()) return;
  const QString resposta = ArquivoRespostaRequisicao(requisicao_);
  if (!QFile::exists(resposta)) return;
  const QStringList linhas = LerLinhasRequisicao(resposta);
  eDadAdi->setPlainText(linhas.join(QLatin1Char('\n')));
  QFile::remove(resposta);
  if (!linhas.isEmpty() && linhas.first() == QLatin1String("ok")) SetModalResult(mrOk);
}

void TMovCliDev::ApagarRequisicao() {
  if (requisicao_.isEmpty()) return;
  QFile::remove(requisicao_);
  requisicao_.clear();
}
