#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include "business/intercambio_envio.h"
#include "foundation/geral/transacao_aberta.h"
#include "foundation/ini/ini.h"
#include "foundation/internet/transferencias.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/saidas.h"
#include "shell/etapas_inicio.h"
#include "shell/intercambio.h"

namespace {
// The sale fetched is printed on the workstation's old parallel port.
const QString PortaVendaFtp = QStringLiteral("LPT1");

bool CopiarParaPorta(const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const auto saida = AbrirSaidaTexto(PortaVendaFtp);
  saida->Dispositivo().write(f.readAll());
  saida->Fechar();
  return true;
}

void MarcarAlerta() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* lAle = w->findChild<QLabel*>(QStringLiteral("lAle"))) {
      lAle->setText(QString());
      lAle->setToolTip(QString());
      lAle->setStyleSheet(QStringLiteral("color: red"));
    }
}
}  // namespace

bool ImprimeVendaFtpLigado() {
  const QString secao = QStringLiteral("Instalacao.") + QString::number(EmpresaAtual);
  return LerValorIni(QStringLiteral("\\ini\\config.ini"), secao, QStringLiteral("ImprimeVendaFtp"), QStringLiteral("0"))
             .trimmed() == QLatin1String("1");
}

int ImprimeVendaFTP1Click() {
  const FtpIntercambio ftp = LerFtpIntercambio();
  if (ftp.host.isEmpty()) return -1;
  ContaFtp conta;
  conta.servidor = ftp.host.section(u':', 0, 0);
  if (ftp.host.contains(u':')) conta.porta = ftp.host.section(u':', 1).toInt();
  conta.usuario = ftp.usuario;
  conta.senha = ftp.senha;
  const QString local = QDir(PastaImpressao).filePath(QStringLiteral("venda.txt"));
  int impressas = 0;
  for (int i = 1; i <= 2; ++i) {
    QString erro;
    const QString remoto = QStringLiteral("/nfe/venda%1.txt").arg(i);
    if (TransferenciasAtuais().ReceberFtp(conta, local, remoto, erro) && CopiarParaPorta(local)) {
      MarcarAlerta();
      ++impressas;
    }
    QFile::remove(local);
  }
  return impressas;
}

void LigarImprimeVendaFtp(QMainWindow& janela) {
  if (!ImprimeVendaFtpLigado() || janela.findChild<QTimer*>(QStringLiteral("tMonReqFatFtp111"))) return;
  auto* t = new QTimer(&janela);
  t->setObjectName(QStringLiteral("tMonReqFatFtp111"));
  t->setInterval(30000);
  QObject::connect(t, &QTimer::timeout, t, [] {
    if (!TransacaoAbertaNaConexao()) ImprimeVendaFTP1Click();
  });
  t->start();
}
