// The invoice form's service-note side: the component, the RPS of the
// notes being sent, and the city batch export with its selection panel.
#include <QAction>
#include <QFile>
#include <QMenu>

#include "foundation/db/dataset.h"
#include "foundation/impressao/impressoras.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/nfe/selecionar_notas_envio.h"
#include "invoicing/nfse/lote_sarandi.h"
#include "invoicing/nfse/rps_nota.h"
#include "invoicing/printing/danfse.h"
#include "invoicing/printing/relatorios_danfe.h"
#include "nfe/nfse/componente_nfse.h"

void FormNotaFiscal::LigarComandosNFSe() {
  VAZaNFSe1 = new TVAZaNFSe(this);
  VAZaNFSe1->setObjectName(QStringLiteral("VAZaNFSe1"));
  auto* movimento = findChild<QMenu*>(QStringLiteral("Movimento1"));
  QMenu* nfse = movimento->addMenu(QStringLiteral("Nota Fiscal de Serviços Eletrônica"));
  nfse->setObjectName(QStringLiteral("NotaFiscaldeServicosEletronica1"));
  QMenu* sarandi = nfse->addMenu(QStringLiteral("Sarandi"));
  sarandi->setObjectName(QStringLiteral("Sarandi1"));
  Exportar1 = sarandi->addAction(QStringLiteral("Exportar"));
  Exportar1->setObjectName(QStringLiteral("Exportar1"));
  connect(Exportar1, &QAction::triggered, this, [this] { Exportar1Click(); });
}

void FormNotaFiscal::PrepararComponenteNFSe(const QString& lista) {
  const int sitNfe = p->Active() && !p->IsEmpty() ? p->FieldByName(QStringLiteral("SitNfe"))->AsInteger() : 0;
  ::PrepararComponenteNFSe(*VAZaNFSe1, lista, gSerNotFis, arquivoNFe_, sitNfe);
  // The last listed note stays current, as the send expects.
  const QStringList chaves = lista.split(u';', Qt::SkipEmptyParts);
  if (!chaves.isEmpty()) p->Locate(QStringLiteral("c"), chaves.last().toInt());
}

// The service notes of the day for the city's batch file.
QString FormNotaFiscal::SelecionarNotasLote() {
  return EscolherNotasDoDia(*this, QStringLiteral("01"), QStringLiteral("Selecione as Notas para Geração do Arquivo"),
                            QStringLiteral("fCliFor"));
}

void FormNotaFiscal::Exportar1Click() {
  const QString lista = SelecionarNotasLote();
  if (!lista.isEmpty()) GerarNotaFiscalServicoLoteSarandi(lista, arquivoNFe_);
}

QString FormNotaFiscal::XmlNotaServico(const QString& numero) const {
  return ResolverCaminho(QStringLiteral("\\Db\\Xml\\NFSe\\") + numero + QStringLiteral("-nfse.xml"));
}

void FormNotaFiscal::PdfNotaServico(const QString& xml) {
  DanfseRelatorio& danfse = *Danfes->VAZaNFSeDANFSeQR1;
  TNotasFiscaisNFSe& notas = VAZaNFSe1->NotasFiscais();
  notas.Clear();
  if (!VAZaNFSe1->LoadFromFile(xml, true) || notas.Count() == 0) return;
  if (!QFile::exists(danfse.ArquivoPdf(notas.Items(0)))) danfse.ImprimirDANFSEPDF(notas.Items(0));
}

void FormNotaFiscal::ImprimirNotaServico(int copias) {
  DanfseRelatorio& danfse = *Danfes->VAZaNFSeDANFSeQR1;
  danfse.Impressora = ImpressoraAtual().nome;
  danfse.NumCopias = copias;
  danfse.MostraPreview = false;
  danfse.MostraStatus = false;
  TNotasFiscaisNFSe& notas = VAZaNFSe1->NotasFiscais();
  notas.Clear();
  const QString numero = p->FieldByName(QStringLiteral("NumNFS"))->AsString();
  if (!VAZaNFSe1->LoadFromFile(XmlNotaServico(numero), true) || notas.Count() == 0) {
    ExibirMensagem(QStringLiteral("Não pode imprimir"), QStringLiteral("Não foi encontrado o arquivo Xml."), 1, 1);
    return;
  }
  danfse.ImprimirDANFSE(notas.Items(0));
}
