#pragma once
// The header groups of one NF-e or NFC-e: identification with its
// referenced documents, issuer, issuing tax office, recipient, pick-up and
// delivery places, parties authorised to obtain the XML and the NFC-e
// supplement.  Property names are the layout's tags.  Plain values: a copy
// is a deep copy.
#include <QDateTime>
#include <QString>

#include "foundation/decimal.h"
#include "nfe/model/colecao_nfe.h"
#include "nfe/model/enumerados.h"
#include "nfe/model/enumerados_impostos.h"
#include "nfe/model/enumerados_nfe.h"

// Attributes of the element infNFe.  The stored version 0 (or less) reads
// as 2; a copy takes the version as read, so copying a document without a
// version stores 2.
class TInfNFe {
public:
  QString ID;

  TInfNFe() = default;
  TInfNFe(const TInfNFe& Source) { Assign(Source); }
  TInfNFe& operator=(const TInfNFe& Source) { Assign(Source); return *this; }
  void Assign(const TInfNFe& Source) { ID = Source.ID; FVersao = Source.Versao(); }

  double Versao() const { return FVersao <= 0 ? 2 : FVersao; }
  void SetVersao(double valor) { FVersao = valor; }
  double VersaoArmazenada() const { return FVersao; }
  // versao="4.00"
  QString VersaoStr() const;

private:
  double FVersao = 0;
};

struct TRefNF {
  int cUF = 0;
  QString AAMM;
  QString CNPJ;
  int modelo = 0;
  int serie = 0;
  int nNF = 0;
};

struct TRefNFP {
  int cUF = 0;
  QString AAMM;
  QString CNPJCPF;
  QString IE;
  QString modelo;
  int serie = 0;
  int nNF = 0;
};

struct TRefECF {
  TnfECFModRef modelo{};
  QString nECF;
  QString nCOO;
};

// One item may carry several references; each part is used when filled.
struct TNFrefCollectionItem {
  QString refNFe;
  QString refCTe;
  TRefNF RefNF;
  TRefNFP RefNFP;
  TRefECF RefECF;
};
using TNFrefCollection = TColecao<TNFrefCollectionItem>;

struct TIde {
  int cUF = 0;
  int cNF = 0;  // 0 lets the key routine draw one
  QString natOp;
  TnfIndicadorPagamento indPag{};
  int modelo = 0;
  int serie = 0;
  int nNF = 0;
  QDateTime dEmi;
  QDateTime dSaiEnt;
  QDateTime hSaiEnt;
  TnfTipoNFe tpNF{};
  TnfDestinoOperacao idDest{};
  int cMunFG = 0;
  TNFrefCollection NFref;
  TnfTipoImpressao tpImp{};
  TnfTipoEmissao tpEmis{};
  int cDV = 0;
  TnfTipoAmbiente tpAmb{};
  TnfFinalidadeNFe finNFe{};
  TnfConsumidorFinal indFinal{};
  TnfPresencaComprador indPres{};
  TnfProcessoEmissao procEmi{};
  QString verProc;
  QDateTime dhCont;
  QString xJust;
};

// The issuer's and the recipient's address share their fields; the
// document sets the country to Brazil for both when it is created.
struct TEnderecoNFe {
  QString xLgr;
  QString nro;
  QString xCpl;
  QString xBairro;
  int cMun = 0;
  QString xMun;
  QString UF;
  int CEP = 0;
  int cPais = 0;
  QString xPais;
  QString fone;
};
struct TenderEmit : TEnderecoNFe {};
struct TenderDest : TEnderecoNFe {};

struct TEmit {
  QString CNPJCPF;
  QString xNome;
  QString xFant;
  TenderEmit EnderEmit;
  QString IE;
  QString IEST;
  QString IM;
  QString CNAE;
  TnfCRT CRT = TnfCRT::crtRegimeNormal;
};

struct TAvulsa {
  QString CNPJ;
  QString xOrgao;
  QString matr;
  QString xAgente;
  QString fone;
  QString UF;
  QString nDAR;
  QDateTime dEmi;
  Decimal vDAR;
  QString repEmi;
  QDateTime dPag;
};

struct TDest {
  QString CNPJCPF;
  QString idEstrangeiro;
  QString xNome;
  TenderDest EnderDest;
  TnfindIEDest indIEDest{};
  QString IE;
  QString ISUF;
  QString IM;
  QString Email;
};

// Pick-up and delivery places share their fields; no default country.
struct TLocalNFe {
  QString CNPJCPF;
  QString xNome;
  QString xLgr;
  QString nro;
  QString xCpl;
  QString xBairro;
  int cMun = 0;
  QString xMun;
  QString UF;
  int CEP = 0;
  int cPais = 0;
  QString xPais;
  QString fone;
  QString Email;
  QString IE;
};
struct TRetirada : TLocalNFe {};
struct TEntrega : TLocalNFe {};

struct TautXMLCollectionItem {
  QString CNPJCPF;
};
using TautXMLCollection = TColecao<TautXMLCollectionItem>;

struct TinfNFeSupl {
  QString qrCode;
  QString urlChave;
};
