#pragma once
// A batch of events (envEvento): the request the event service signs and
// sends, its file names, and its loading from an INI text or from a stored
// event file.
#include <QString>

#include "foundation/erros.h"
#include "nfe/model/assinatura_nfe.h"
#include "nfe/model/colecao_nfe.h"
#include "nfe/model/gerador.h"
#include "nfe/services/info_evento.h"

class EventoException : public tMeuErro {
public:
  explicit EventoException(QString mensagem) : tMeuErro(std::move(mensagem)) {}
};

struct TInfEventoCollectionItem {
  TInfEvento InfEvento;
  TSignature signature;       // of an event loaded from a signed file
  TRetInfEvento RetInfEvento;  // the authority's answer, when loaded from a file
};
using TInfEventoCollection = TColecao<TInfEventoCollectionItem>;

// An EPEC's recipient group is written only with the state and an
// identification (CPF/CNPJ or a foreigner's document).
bool DestinatarioEPECIdentificado(const TDestinatario& dest);

class TEventoNFe {
public:
  TGerador Gerador;
  // Ten-digit batch numbers are built from the date and time: 64 bits.
  qint64 idLote = 0;
  TInfEventoCollection Evento;
  // The event layout version: the versao of envEvento, evento and detEvento
  // and the field verEvento.
  QString Versao;

  // Never raises for bad values: each becomes an alert.
  bool GerarXML();
  // The name of the batch request of the kind; EventoException for a kind
  // without one.
  QString ObterNomeArquivo(TnfTpEvento tpEvento) const;
  // AIniString: the INI text, or the path of an INI file when it is one
  // line naming an existing file.  CCe: every event is a correction letter.
  bool LerFromIni(const QString& AIniString, bool CCe = false);
  // A stored event (request, answer or processed event) appended as one
  // more event of the batch, even when reading fails.  A missing file
  // raises the loader's exception.
  bool LerXML(const QString& CaminhoArquivo);
  bool LerXMLFromString(const QString& AXML);

private:
  void GerarEvento(TInfEventoCollectionItem& item);
  void GerarCamposComuns(const TInfEvento& ev);
  void GerarDetalhe(const TInfEvento& ev, const QString& modelo);
  void GerarDestinatarioEPEC(const TDetEvento& det, const QString& modelo);
  void GerarIdentificacaoDestinatario(const TDestinatario& dest);
  void GerarItensPedido(const TDetEvento& det);
  void GerarCNPJouCPF(const QString& idCNPJ, const QString& idCPF, const QString& documento);
};
