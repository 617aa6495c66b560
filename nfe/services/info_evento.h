#pragma once
// One event about an authorised document (correction letter, cancellation,
// EPEC, extension request, recipient manifestation, ...) and the
// authority's answer to one event.
#include <QDateTime>
#include <QString>

#include "foundation/decimal.h"
#include "nfe/model/colecao_nfe.h"
#include "nfe/model/enumerados.h"
#include "nfe/model/eventos.h"

// The recipient of an EPEC.
struct TDestinatario {
  QString UF;
  QString CNPJCPF;
  QString idEstrangeiro;
  QString IE;
};

// One item of an extension request.
struct TitemPedidoCollectionItem {
  int numItem = 0;
  Decimal qtdeItem;
};
using TitemPedidoCollection = TColecao<TitemPedidoCollectionItem>;

// The layout's standard condition of use of the correction letter.
QString CondicaoUsoCCePadrao();

class TDetEvento {
public:
  QString versao;
  QString descEvento;
  QString xCorrecao;
  QString nProt;
  QString xJust;
  int cOrgaoAutor = 0;
  TnfTipoAutor tpAutor{};
  QString verAplic;
  QString chNFeRef;
  QDateTime dhEmi;
  TnfTipoNFe tpNF{};
  QString IE;
  TDestinatario dest;
  Decimal vNF, vICMS, vST;
  TitemPedidoCollection itemPedido;
  QString idPedidoCancelado;

  const QString& xCondUso() const { return FxCondUso; }
  // An empty text stores the standard condition of use.
  void SetxCondUso(const QString& valor);

private:
  QString FxCondUso;
};

class TInfEvento {
public:
  QString id;
  TnfTipoAmbiente tpAmb{};
  QString CNPJ;  // the author's CNPJ or CPF
  QString chNFe;
  QDateTime dhEvento;
  TnfTpEvento tpEvento{};
  int nSeqEvento = 0;
  QString versaoEvento;
  TDetEvento detEvento;

  // The stored receiving body, else the state of the key's first two digits
  // (0 when they are not a number).
  int cOrgao() const;
  void SetcOrgao(int valor) { FcOrgao = valor; }
  // The text written in descEvento.
  QString DescEvento() const;
  // The six-digit code of tpEvento.
  QString TipoEvento() const;
  // A display title of an event kind; "Não Definido" for the kinds without one.
  static QString DescricaoTipoEvento(TnfTpEvento TipoEvento);

private:
  int FcOrgao = 0;
};

struct TRetchNFePendCollectionItem {
  QString ChavePend;
};
using TRetchNFePendCollection = TColecao<TRetchNFePendCollectionItem>;

// The authority's answer to one event.
struct TRetInfEvento {
  QString Id;
  TnfTipoAmbiente tpAmb{};
  QString verAplic;
  int cOrgao = 0;
  int cStat = 0;
  QString xMotivo;
  QString chNFe;
  TnfTpEvento tpEvento{};
  QString xEvento;
  int nSeqEvento = 0;
  QString CNPJDest;  // or the recipient's CPF
  QString emailDest;
  int cOrgaoAutor = 0;
  QDateTime dhRegEvento;
  QString nProt;
  TRetchNFePendCollection chNFePend;
  QString XML;          // the whole infEvento of the answer as received
  QString NomeArquivo;  // set by the event service
};
