#pragma once
// The protocol query of one document by its key (consSitNFe) and its
// answer (retConsSitNFe): status, authorisation protocol, cancellation data
// and every processed event registered for the key.  The answer of a
// synchronous send is read here too, its root renamed retConsSitNFe.
#include <QDateTime>
#include <QString>

#include "nfe/model/colecao_nfe.h"
#include "nfe/model/gerador.h"
#include "nfe/model/leitor.h"
#include "nfe/model/proc_nfe.h"
#include "nfe/services/ret_evento_nfe.h"

class TConsSitNFe {
public:
  TGerador Gerador;
  TnfTipoAmbiente tpAmb{};
  QString chNFe;
  QString Versao;

  bool GerarXML();
  // The digits of chNFe + "-ped-sit.xml".
  QString ObterNomeArquivo() const;
};

struct TRetCancNFe {
  QString versao;  // not read
  TnfTipoAmbiente tpAmb{};
  QString verAplic;
  int cStat = 0;
  QString xMotivo;
  int cUF = 0;
  QString chNFE;
  QDateTime dhRecbto;
  QString nProt;
};

struct TRetEventoNFeCollectionItem {
  TRetEventoNFe RetEventoNFe;
};
using TRetEventoNFeCollection = TColecao<TRetEventoNFeCollectionItem>;

class TRetConsSitNFe {
public:
  TLeitor Leitor;
  QString versao;
  TnfTipoAmbiente tpAmb{};
  QString verAplic;
  QString nRec;  // only in a synchronous authorisation answer
  int cStat = 0;
  QString xMotivo;
  int cUF = 0;
  QDateTime dhRecbto;
  QString chNfe;  // the first chNFe of the answer
  TProcNFe protNFe;
  QString XMLprotNFe;
  TRetCancNFe retCancNFe;
  TRetEventoNFeCollection procEventoNFe;  // rebuilt at each reading that finds the root

  bool LerXml();

private:
  bool Ler();
  void LerProtocolo();
  void LerCancelamento();
  void LerEventos();
};
