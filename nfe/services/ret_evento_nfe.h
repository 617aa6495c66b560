#pragma once
// Everything received or loaded about events: the answer to a batch
// (retEnvEvento), a single answer (retEvento), a stored request (evento)
// and the processed event (procEventoNFe, an evento and its retEvento).
#include <QString>

#include "nfe/model/assinatura_nfe.h"
#include "nfe/model/colecao_nfe.h"
#include "nfe/model/leitor.h"
#include "nfe/services/info_evento.h"

struct TRetInfEventoCollectionItem {
  TRetInfEvento RetInfEvento;
};
using TRetInfEventoCollection = TColecao<TRetInfEventoCollectionItem>;

class TRetEventoNFe {
public:
  TLeitor Leitor;
  qint64 idLote = 0;
  QString versao;
  TnfTipoAmbiente tpAmb{};
  QString verAplic;
  int cOrgao = 0;
  int cStat = 0;  // 128: batch processed
  QString xMotivo;
  TInfEvento InfEvento;      // the request's, when the text holds an evento
  TSignature signature;      // the request's, when present
  TRetInfEventoCollection retEvento;
  QString XML;  // left to the caller (the processed-event text handed over)

  // False only when neither an evento nor an answer root was found, or
  // when reading raised.
  bool LerXml();

private:
  bool LerPedido();
  void LerDetalhe();
  void LerDestinatario();
  void LerAssinatura();
  bool LerResposta();
  void LerItemResposta(TRetInfEvento& item);
};
