#pragma once
// The groups of a document that follow its items: totals, transport,
// billing, payments, additional information, export, purchase, sugar cane
// and the technical responsible.  The model never computes totals: the
// caller fills them.  Plain values: a copy is a deep copy.
#include <QDateTime>
#include <QString>

#include "foundation/decimal.h"
#include "nfe/model/colecao_nfe.h"
#include "nfe/model/enumerados.h"
#include "nfe/model/enumerados_impostos.h"
#include "nfe/model/enumerados_nfe.h"

struct TICMSTot {
  Decimal vBC, vICMS, vICMSDeson, vFCPUFDest, vICMSUFDest, vICMSUFRemet, vFCP, vBCST, vST, vFCPST, vFCPSTRet;
  Decimal vProd, vFrete, vSeg, vDesc, vII, vIPI, vIPIDevol, vPIS, vCOFINS, vOutro, vNF, vTotTrib;
};

struct TISSQNtot {
  Decimal vServ, vBC, vISS, vPIS, vCOFINS;
  QDateTime dCompet;
  Decimal vDeducao, vOutro, vDescIncond, vDescCond, vISSRet;
  TnfRegTribISSQN cRegTrib{};
};

struct TretTrib {
  Decimal vRetPIS, vRetCOFINS, vRetCSLL, vBCIRRF, vIRRF, vBCRetPrev, vRetPrev;
};

struct TTotal {
  TICMSTot ICMSTot;
  TISSQNtot ISSQNtot;
  TretTrib retTrib;
};

struct TTransporta {
  QString CNPJCPF, xNome, IE, xEnder, xMun, UF;
};

struct TretTransp {
  Decimal vServ, vBCRet, pICMSRet, vICMSRet;
  QString CFOP;
  int cMunFG = 0;
};

struct TveicTransp {
  QString placa, UF, RNTC;
};

struct TreboqueCollectionItem {
  QString placa, UF, RNTC;
};
using TreboqueCollection = TColecao<TreboqueCollectionItem>;

struct TLacresCollectionItem {
  QString nLacre;
};
using TLacresCollection = TColecao<TLacresCollectionItem>;

struct TVolCollectionItem {
  int qVol = 0;
  QString esp, marca, nVol;
  Decimal pesoL, pesoB;  // kilograms
  TLacresCollection Lacres;
};
using TVolCollection = TColecao<TVolCollectionItem>;

struct TTransp {
  TnfModalidadeFrete modFrete = TnfModalidadeFrete::mfContaEmitente;
  TTransporta Transporta;
  TretTransp retTransp;
  TveicTransp veicTransp;
  TVolCollection Vol;
  TreboqueCollection Reboque;
  QString vagao;
  QString balsa;
};

struct TFat {
  QString nFat;
  Decimal vOrig, vDesc, vLiq;
};

struct TDupCollectionItem {
  QString nDup;
  QDateTime dVenc;
  Decimal vDup;
};
using TDupCollection = TColecao<TDupCollectionItem>;

struct TCobr {
  TFat Fat;
  TDupCollection Dup;
};

struct TpagCollectionItem {
  TnfFormaPagamento tPag{};
  Decimal vPag;
  TtpIntegra tpIntegra{};
  QString CNPJ;  // written in the card group
  TnfBandeiraCartao tBand{};
  QString cAut;
  TnfIndicadorPagamento indPag = TnfIndicadorPagamento::ipNenhum;
};

// The payments and the change given; a copy carries the change too.
class TpagCollection : public TColecao<TpagCollectionItem> {
public:
  Decimal vTroco;
};

struct TobsContCollectionItem {
  QString xCampo, xTexto;
};
using TobsContCollection = TColecao<TobsContCollectionItem>;

struct TobsFiscoCollectionItem {
  QString xCampo, xTexto;
};
using TobsFiscoCollection = TColecao<TobsFiscoCollectionItem>;

struct TprocRefCollectionItem {
  QString nProc;
  TnfIndicadorProcesso indProc{};
};
using TprocRefCollection = TColecao<TprocRefCollectionItem>;

struct TInfAdic {
  QString infAdFisco;
  QString infCpl;
  TobsContCollection obsCont;
  TobsFiscoCollection obsFisco;
  TprocRefCollection procRef;
};

struct TExporta {
  QString UFembarq, xLocEmbarq, UFSaidaPais, xLocExporta, xLocDespacho;
};

struct TCompra {
  QString xNEmp, xPed, xCont;
};

struct TForDiaCollectionItem {
  int dia = 0;
  Decimal qtde;
};
using TForDiaCollection = TColecao<TForDiaCollectionItem>;

struct TDeducCollectionItem {
  QString xDed;
  Decimal vDed;
};
using TDeducCollection = TColecao<TDeducCollectionItem>;

struct TCana {
  QString safra;
  QString ref;
  TForDiaCollection fordia;
  double qTotMes = 0;
  double qTotAnt = 0;
  double qTotGer = 0;
  TDeducCollection deduc;
  Decimal vFor, vTotDed, vLiqFor;
};

struct TinfRespTec {
  QString CNPJ, xContato, email, fone;
  int idCSRT = 0;
  QString hashCSRT;
};
