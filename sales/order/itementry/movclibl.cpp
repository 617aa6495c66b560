#include "sales/order/itementry/movclibl.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "business/sql_meu.h"
#include "foundation/geral/senha.h"
#include "foundation/mensagem.h"

namespace {
const char* const kDireitoCliBlo = "CadPedSai.VenCliBlo";

void NaoLiberado(const QString& texto) { ExibirMensagem(QStringLiteral("Acesso não liberado"), texto, 1, 1); }
}  // namespace

TMovCliBlo::TMovCliBlo(QWidget* dono) : TForm(dono) {
  setObjectName(QStringLiteral("MovCliBlo"));
  SetCaption(QStringLiteral("Cliente Bloqueado"));
  pSen = new QFrame(this);
  pSen->setObjectName(QStringLiteral("pSen"));
  auto* campos = new QFormLayout(pSen);
  auto* titulo = new QLabel(QStringLiteral("Forneça a senha para liberar"), pSen);
  titulo->setObjectName(QStringLiteral("qt_titulo"));
  campos->addRow(titulo);
  eLog = new QLineEdit(pSen);
  eLog->setObjectName(QStringLiteral("eLog"));
  campos->addRow(QStringLiteral("Login:"), eLog);
  eSen = new QLineEdit(pSen);
  eSen->setObjectName(QStringLiteral("eSen"));
  eSen->setEchoMode(QLineEdit::Password);
  campos->addRow(QStringLiteral("Senha:"), eSen);
  bOk = new QPushButton(QStringLiteral("&OK"), this);
  bOk->setObjectName(QStringLiteral("bOk"));
  bCan = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCan->setObjectName(QStringLiteral("bCan"));
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botoes->addWidget(bOk);
  botoes->addWidget(bCan);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pSen);
  layout->addLayout(botoes);
  connect(bOk, &QPushButton::clicked, this, [this] { Liberar(); });
  connect(bCan, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
  OnShow = [this](TForm&) {
    adjustSize();
    if (eLog->isEnabled()) eLog->setFocus();
  };
}

void TMovCliBlo::Liberar() {
  // The password is checked hashed and throttled, never compared in clear.
  const ResultadoPg usuario =
      ExecutarMeu(QStringLiteral("select cod from usuario where log = $1 order by cod limit 1"), {eLog->text()});
  if (usuario.Linhas() == 0) RegistrarFalhaSenha();
  if (usuario.Linhas() == 0 || !ConferirSenhaUsuario(TextoEm(usuario, 0, 0), eSen->text())) {
    NaoLiberado(QStringLiteral("Usuário ou Senha invalido"));
    return;
  }
  const ResultadoPg direito =
      ExecutarMeu(QStringLiteral("select cod from cadastro where cad = $1 order by cod limit 1"),
                  {QString::fromLatin1(kDireitoCliBlo)});
  if (direito.Linhas() == 0) {
    NaoLiberado(QStringLiteral("Opção: ") + QLatin1String(kDireitoCliBlo) + QStringLiteral(" não encontrada"));
    return;
  }
  // Only an explicit grant releases: the catalogue's default plays no part.
  const ResultadoPg acesso =
      ExecutarMeu(QStringLiteral("select coalesce(lib, 0) from acesso where codusu = $1 and codcad = $2 limit 1"),
                  {InteiroEm(usuario, 0, 0), InteiroEm(direito, 0, 0)});
  if (acesso.Linhas() == 0) return;
  if (InteiroEm(acesso, 0, 0) == 1)
    FecharComResultado(*this, mrOk);
  else
    NaoLiberado(QStringLiteral("Usuário sem acesso"));
}
