// The invoice form's service-note side: the component, the RPS of the
// notes being sent, and the city batch export with its selection panel.
#include <QAction>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/impressao/impressoras.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/nfse/lote_sarandi.h"
#include "invoicing/nfse/rps_nota.h"
#include "invoicing/printing/danfse.h"
#include "invoicing/printing/relatorios_danfe.h"
#include "nfe/nfse/componente_nfse.h"

namespace {
QPushButton* BotaoPainelNfse(QWidget* painel, const QString& texto, int resultado) {
  auto* b = new QPushButton(texto, painel);
  QObject::connect(b, &QPushButton::clicked, b, [b, resultado] {
    if (TForm* f = FormularioDe(b)) f->SetModalResult(resultado);
  });
  return b;
}
}  // namespace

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

  pNotFisEnv = new QFrame(this);
  pNotFisEnv->setObjectName(QStringLiteral("pNotFisEnv"));
  pNotFisEnv->hide();
  auto* fonte = new TDataSource(this);
  fonte->setObjectName(QStringLiteral("dsNotFisEnv"));
  fonte->SetDataSet(tNotFisEnv);
  dbgSelNot = new TDBGrid(pNotFisEnv);
  dbgSelNot->setObjectName(QStringLiteral("dbgSelNot"));
  dbgSelNot->SetDataSource(fonte);
  auto* coluna = new QVBoxLayout(pNotFisEnv);
  coluna->addWidget(dbgSelNot);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(BotaoPainelNfse(pNotFisEnv, QStringLiteral("&Confirmar"), mrOk));
  botoes->addWidget(BotaoPainelNfse(pNotFisEnv, QStringLiteral("Cancelar"), mrCancel));
  coluna->addLayout(botoes);
}

void FormNotaFiscal::PrepararComponenteNFSe(const QString& lista) {
  const int sitNfe = p->Active() && !p->IsEmpty() ? p->FieldByName(QStringLiteral("SitNfe"))->AsInteger() : 0;
  ::PrepararComponenteNFSe(*VAZaNFSe1, lista, gSerNotFis, arquivoNFe_, sitNfe);
  // The last listed note stays current, as the send expects.
  const QStringList chaves = lista.split(u';', Qt::SkipEmptyParts);
  if (!chaves.isEmpty()) p->Locate(QStringLiteral("c"), chaves.last().toInt());
}

QString FormNotaFiscal::SelecionarNotasLote() {
  tNotFisEnv->Esvaziar();
  // Cancelled notes (5) are not offered: the export would mark them issued.
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select c, cod, razsoc, valliq from notfis where datemi = $1 and ((sitnfe in (0, 2)) or "
                     "(sitnfe is null)) and mod = '01' and proter = 'P' order by cod"),
      {Relogio::Hoje().toString(Qt::ISODate)});
  for (int i = 0; i < r.Linhas(); ++i) {
    tNotFisEnv->Append();
    tNotFisEnv->FieldByName(QStringLiteral("Sel"))->SetAsBoolean(true);
    tNotFisEnv->FieldByName(QStringLiteral("cNotFis"))->SetAsInteger(InteiroEm(r, i, 0));
    tNotFisEnv->FieldByName(QStringLiteral("CodNotFis"))->SetAsInteger(InteiroEm(r, i, 1));
    tNotFisEnv->FieldByName(QStringLiteral("RazSoc"))->SetAsString(TextoEm(r, i, 2).left(30));
    tNotFisEnv->FieldByName(QStringLiteral("ValLiq"))->SetAsFloat(DecimalEm(r, i, 3).ParaDouble());
    tNotFisEnv->Post();
  }
  tNotFisEnv->First();
  QString lista;
  if (ExibirPainelModal(pNotFisEnv, QStringLiteral("Selecione as Notas para Geração do Arquivo"),
                        QStringLiteral("fCliFor")) != mrOk)
    return {};
  for (tNotFisEnv->First(); !tNotFisEnv->Eof(); tNotFisEnv->Next())
    if (tNotFisEnv->FieldByName(QStringLiteral("Sel"))->AsBoolean())
      lista += tNotFisEnv->FieldByName(QStringLiteral("cNotFis"))->AsString() + u';';
  lista.chop(1);
  return lista;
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
