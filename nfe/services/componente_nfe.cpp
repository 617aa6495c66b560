#include "nfe/services/componente_nfe.h"

#include "nfe/model/rotinas_texto.h"
#include "nfe/services/evento_nfe.h"
#include "nfe/services/inut_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "nfe/services/webservices_nfe.h"

TCartaCorrecao::TCartaCorrecao() : cce_(std::make_unique<TEventoNFe>()) {}
TCartaCorrecao::~TCartaCorrecao() = default;

TVAZaNFe::TVAZaNFe(QObject* AOwner) : TVAZaDFe(AOwner, SemPartes{}) {
  CriarPartes();
  notasFiscais_ = std::make_unique<TNotasFiscais>(this);
  cartaCorrecao_ = std::make_unique<TCartaCorrecao>();
  eventoNFe_ = std::make_unique<TEventoNFe>();
  inutNFe_ = std::make_unique<TinutNFe>();
  webServices_ = std::make_unique<TWebServices>(*this);
}

// The services go first: they hold the document list and the event batch.
TVAZaNFe::~TVAZaNFe() {
  webServices_.reset();
  SetDANFE(nullptr);
}

TConfiguracoes* TVAZaNFe::CriarConfiguracoes() { return new TConfiguracoesNFe(this); }

TConfiguracoesNFe& TVAZaNFe::Configuracoes() const {
  return static_cast<TConfiguracoesNFe&>(TVAZaDFe::Configuracoes());
}

void TVAZaNFe::SetStatus(TStatusVAZaNFe stNewStatus) {
  if (stNewStatus == status_) return;
  status_ = stNewStatus;
  if (OnStatusChange) OnStatusChange();
}

void TVAZaNFe::SetDANFE(TVAZaDFeDANFeReport* valor) {
  if (valor == danfe_.data()) return;
  if (danfe_ && danfe_->VAZaNFe == this) danfe_->VAZaNFe = nullptr;
  danfe_ = valor;
  if (valor) valor->VAZaNFe = this;
}

TVAZaDFeDANFeReport& TVAZaNFe::DANFEExigido() {
  if (!danfe_) GerarException(QStringLiteral("Componente DANFE não associado."));
  if (!danfe_) throw EVAZaNFeException(QStringLiteral("Componente DANFE não associado."));
  return *danfe_;
}

// The configuration asks while it is being built: the NF-e by then.
QString TVAZaNFe::GetNomeModeloDFe() {
  const TConfiguracoes* c = ConfiguracoesCriadas();
  if (!c) return QStringLiteral("NFe");
  return static_cast<const TConfiguracoesNFe*>(c)->Geral().ModeloDF() == TnfModeloDF::moNFCe
             ? QStringLiteral("NFCe")
             : QStringLiteral("NFe");
}

QString TVAZaNFe::GetNameSpaceURI() { return QStringLiteral("http://www.portalfiscal.inf.br/nfe"); }

QString TVAZaNFe::ObterSchemaDoServico(const QString& NomeServico) {
  bool ok = false;
  const TLayOut layout = ServicoParaLayOut(ok, NomeServico);
  return ok ? SchemaNFeToStr(LayOutParaSchema(layout)) : QString();
}

void TVAZaNFe::EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList* sMensagem,
                           const QStringList* sCC, const QStringList* Anexos, QIODevice* StreamNFe,
                           const QString& NomeArq, const QStringList* sReplyTo) {
  SetStatus(TStatusVAZaNFe::stNFeEmail);
  try {
    TVAZaDFe::EnviarEmail(sPara, sAssunto, sMensagem, sCC, Anexos, StreamNFe, NomeArq, sReplyTo);
  } catch (...) {
    SetStatus(TStatusVAZaNFe::stIdle);
    throw;
  }
  SetStatus(TStatusVAZaNFe::stIdle);
}

void TVAZaNFe::ImprimirEvento() { DANFEExigido().ImprimirEVENTO(); }
void TVAZaNFe::ImprimirEventoPDF() { DANFEExigido().ImprimirEVENTOPDF(); }
void TVAZaNFe::ImprimirInutilizacao() { DANFEExigido().ImprimirINUTILIZACAO(); }
void TVAZaNFe::ImprimirInutilizacaoPDF() { DANFEExigido().ImprimirINUTILIZACAOPDF(); }

void TVAZaNFe::EnviarEmailEvento(const QString& sPara, const QString& sAssunto, const QStringList* sMensagem,
                                 const QStringList* sCC, const QStringList* Anexos, const QStringList* sReplyTo) {
  TVAZaDFeDANFeReport& danfe = DANFEExigido();
  if (EventoNFe().Evento.Count() == 0) {
    GerarException(QStringLiteral("ERRO: Nenhum Evento adicionado ao Lote"));
    return;
  }
  QStringList anexos = Anexos ? *Anexos : QStringList();
  ImprimirEventoPDF();
  QString pasta = danfe.PathPDF;
  if (!pasta.isEmpty() && !pasta.endsWith(u'/') && !pasta.endsWith(u'\\')) pasta += u'/';
  anexos << pasta + ExtrairDigitos(EventoNFe().Evento.Items(0).InfEvento.id) + QStringLiteral("-procEventoNFe.pdf");
  EnviarEmail(sPara, sAssunto, sMensagem, sCC, &anexos, nullptr, {}, sReplyTo);
}
