#pragma once
// TVAZaMDFe: the MDF-e component the manifest form uses.  On top of the
// component base (configuration, certificate facade, endpoint table
// "VAZaMDFeServicos", files, log and errors) it holds the manifests to
// send, writes and signs them, and runs the tax authority's MDF-e
// services: the batch with its receipt query, the query of a manifest and
// the events (cancellation, closing).
#include <QString>
#include <memory>
#include <vector>

#include "nfe/mdfe/mdfe_documento.h"
#include "nfe/mdfe/mensagens_mdfe.h"
#include "nfe/services/componente_dfe.h"

class TMDFeWebService;

// One manifest of the list: filled and signed for a send, or loaded from
// its stored file.
struct TManifestoMDFe {
  TMDFe MDFe;
  QString XMLAssinado;        // the signed MDFe element
  TProtocoloMDFe Protocolo;   // the authority's answer, when there is one
  int cMunDescargaPrimeiro = 0;  // of a loaded file
  QString Id() const { return MDFe.Id; }
  QString Chave() const { return MDFe.Id.mid(4); }
  bool Confirmado() const { return Protocolo.cStat == 100; }
  // The authorised manifest with its protocol, else the signed text.
  QString XML() const;
};

// What an event's send leaves: the answer's header and its event answers
// (one per event sent; xml is the event with its answer).
struct TEventoRetornoMDFe {
  qint64 idLote = 0;
  int tpAmb = 0;
  int cOrgao = 0;
  int cStat = 0;
  QString xMotivo;
  struct Item {
    int cStat = 0;
    QString nProt, xMotivo, chMDFe, xml;
  };
  std::vector<Item> retEvento;
};

class TVAZaMDFe : public TVAZaDFe {
public:
  explicit TVAZaMDFe(QObject* AOwner = nullptr);
  ~TVAZaMDFe() override;

  QString GetNomeModeloDFe() override { return QStringLiteral("MDFe"); }
  QString GetNameSpaceURI() override { return NamespaceMdfe(); }

  std::vector<TManifestoMDFe> Manifestos;
  // Writes, signs and checks against the schemas of Arquivos.PathSchemas
  // every manifest of the list.  Raises on failure (a schema's refusal with
  // its message).
  void GerarMDFe();
  // Adds the manifest stored in arquivo (with its protocol when it has
  // one).  A missing or unreadable file raises.
  void LoadFromFile(const QString& arquivo);
  // The manifest's XML into pasta/nome, whole.
  bool GravarXML(const TManifestoMDFe& manifesto, const QString& nome, const QString& pasta);

  // The batch of the list's manifests, then its receipt query (the pause
  // and attempts of the settings, waiting through the program's clock).
  // True when every manifest was authorised.  A rejected batch, a
  // protocol other than authorised, a batch still in processing after the
  // last attempt and a transport failure raise; EnviarCStat keeps the
  // batch's status.
  bool Envia(const QString& lote);
  int EnviarCStat = 0;
  // The receipt of the last batch the authority accepted (empty when it was
  // refused or never answered): with it known, a failure afterwards leaves
  // the manifest possibly authorised.
  QString EnviarNRec;
  // The first manifest's situation at the authority; its protocol is kept.
  // An answer without a protocol raises; ConsultarCStat keeps the answer's
  // status (217: the authority has no such manifest).
  bool Consultar();
  int ConsultarCStat = 0;

  // The events to send, and what the last send answered.
  std::vector<TEventoMDFe> EventoMDFe;
  TEventoRetornoMDFe EventoRetorno;
  // Each event is checked against its schemas before it goes (a refusal
  // raises).  False when the authority answered nothing it processed.
  bool EnviarEvento(qint64 idLote);

  int TipoAmbienteCodigo() const;

private:
  QString Executar(TMDFeWebService& ws, const QString& mensagem);
  void ConsultarRecibo(const QString& nRec);

  std::unique_ptr<TMDFeWebService> recepcao_, retRecepcao_, consulta_, evento_;
};
