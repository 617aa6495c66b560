// "Importar Venda FTP": the sale file of the FTP account ([ImportaFTP] of
// \ini\servicos.ini) fetched into the print folder and made into a note.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include "business/intercambio_envio.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/internet/ftp.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/paineis.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/imports/nota_importada.h"
#include "invoicing/imports/venda_ftp.h"

namespace {
const QString kArquivoVendaFtp = QStringLiteral("/nfe/nfe.txt");

// The main window's alert label back to its quiet look.
void LimparAlertaVendaFtp() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* lAle = w->findChild<QLabel*>(QStringLiteral("lAle"))) {
      lAle->setText(QString());
      lAle->setToolTip(QString());
      lAle->setStyleSheet(QString());
    }
}

// The sale file into pasta as "req.res"; without an account nothing is
// fetched and the file already there is read.
void BaixarVendaFtp(const QString& pasta) {
  const FtpIntercambio conta = LerFtpIntercambio();
  if (conta.host.isEmpty()) return;
  if (ftpRecTxt(conta.usuario, conta.senha, conta.host, QDir(pasta).filePath(QStringLiteral("req.res")),
                kArquivoVendaFtp))
    LimparAlertaVendaFtp();
  else
    ExibirMensagem(QStringLiteral("erro"), QStringLiteral("erro"), 1, 1);
}
}  // namespace

void FormNotaFiscal::ImportarVendaFTP1Click() {
  if (p->State() == TDataSetState::dsInsert) p->Cancel();
  eCodPedSai->setVisible(true);
  lCodPedSai->setVisible(true);
  QDir().mkpath(PastaImpressao);
  eDatSaiImp->setText(Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  if (ExibirPainelModal(pFat, QStringLiteral("Importar Venda FTP"), QStringLiteral("fCliFor")) != 1) return;
  const int c = ImportarVendaTxtFTP(PastaImpressao, eCodPedSai->text(), eCodCfo->text(), eNatOpe->text(),
                                    eDatSaiImp->text(), eHorSaiImp->text());
  if (MostrarNotaImportada(*this, c)) VerificarCFO();
}

int FormNotaFiscal::ImportarVendaTxtFTP(const QString& gDirTabImp, const QString& CodPed, const QString& CodCFO,
                                        const QString& NatOpe, const QString& DatSai, const QString& HorSai) {
  Q_UNUSED(CodPed);
  BaixarVendaFtp(PastaImpressao);
  const QString arquivo = ResolverCaminho(QDir(gDirTabImp).filePath(QStringLiteral("Req.res")));
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly))
    throw tMeuErro(QStringLiteral("Não foi possível abrir o arquivo ") + arquivo + QStringLiteral(": ") + f.errorString());
  const QByteArray conteudo = f.readAll();
  f.close();
  PedidoVendaFtp pedido;
  pedido.codCfo = CodCFO.trimmed();
  pedido.natOpe = NatOpe;
  pedido.datSai = DatSai;
  pedido.horSai = HorSai;
  pedido.modelo = gModNotFis;
  pedido.serie = gSerNotFis;
  pedido.cnpjEmitente = CnpjEmpresa();
  pedido.simplesNacional = LerValorIni(ResolverCaminho(Pg.ArqNFe), QStringLiteral("Emitente"), QStringLiteral("CRT"),
                                       QStringLiteral("0"))
                               .trimmed() == QLatin1String("1");
  pedido.observacao = LerTabelaConfig(QStringLiteral("ObsNotFis"), QString());
  pedido.ignoraUltimaNaoImpressa = VerificarPermissao(QStringLiteral("IgnUltNaoImp"), QStringLiteral("CadNotFis"));
  pedido.ultimoCodigo = LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("NotaFiscal"),
                                    QStringLiteral("UltimoCodigo"), QStringLiteral("0"))
                            .trimmed()
                            .toInt();
  int c = 0;
  try {
    c = GravarVendaFtp(conteudo, pedido);
  } catch (...) {
    QFile::remove(arquivo);
    throw;
  }
  QFile::remove(arquivo);
  return c;
}
