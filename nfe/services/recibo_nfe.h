#pragma once
// The asynchronous authorisation road: the answer to a batch sent for
// authorisation (retEnviNFe) with its receipt, the query of that receipt
// (consReciNFe) and its answer with one protocol per document
// (retConsReciNFe).
#include <QDateTime>
#include <QString>

#include "nfe/model/colecao_nfe.h"
#include "nfe/model/enumerados.h"
#include "nfe/model/gerador.h"
#include "nfe/model/leitor.h"

struct TInfREC {
  QString nRec;
  QDateTime dhRecbto;
  int tMed = 0;  // seconds the authority expects to take
};

class TretEnvNFe {
public:
  TLeitor Leitor;
  QString versao;
  TnfTipoAmbiente tpAmb{};
  QString verAplic;
  int cStat = 0;
  QString xMotivo;
  int cUF = 0;
  TInfREC infRec;

  bool LerXml();
};

class TConsReciDFe {
public:
  // AVersao: the service version; ANameSpace: the whole xmlns attribute;
  // AtagGrupoMsg: the suffix of the root's name ("NFe").
  TConsReciDFe(const QString& AVersao, const QString& ANameSpace, const QString& AtagGrupoMsg);

  TGerador Gerador;
  TnfTipoAmbiente tpAmb{};
  QString nRec;

  bool GerarXML();
  // The digits of nRec + "-ped-rec.xml".
  QString ObterNomeArquivo() const;

private:
  QString FVersao, FNameSpace, FtagGrupoMsg;
};

struct TProtDFeCollectionItem {
  QString Id;
  TnfTipoAmbiente tpAmb{};
  QString verAplic;
  QString chDFe;
  QDateTime dhRecbto;
  QString nProt;
  QString digVal;
  int cStat = 0;
  QString xMotivo;
  QString XMLprotDFe;  // the whole protocol element as received
};
using TProtDFeCollection = TColecao<TProtDFeCollectionItem>;

class TRetConsReciDFe {
public:
  explicit TRetConsReciDFe(const QString& AtagGrupoMsg);

  TLeitor Leitor;
  QString versao;
  TnfTipoAmbiente tpAmb{};
  QString verAplic;
  QString nRec;
  int cStat = 0;
  QString xMotivo;
  int cUF = 0;
  int cMsg = 0;
  QString xMsg;
  TProtDFeCollection ProtDFe;

  // Protocols are collected only for cStat 104 (batch processed).
  bool LerXML();

private:
  bool Ler();
  void LerProtocolos();
  QString FtagGrupoMsg;
};
