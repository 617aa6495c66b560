#pragma once
// The items of a document: each holds its product or service, the
// product's special groups (import declarations, export details, batches,
// new vehicle, medicines, weapons, fuel) and its taxes.  Plain values: a
// copy is a deep copy.
#include <QDateTime>
#include <QString>

#include "foundation/decimal.h"
#include "nfe/model/colecao_nfe.h"
#include "nfe/model/enumerados.h"
#include "nfe/model/enumerados_impostos.h"
#include "nfe/model/enumerados_nfe.h"

struct TNVECollectionItem {
  QString NVE;
};
using TNVECollection = TColecao<TNVECollectionItem>;

struct TAdiCollectionItem {
  int nAdicao = 0;
  int nSeqAdi = 0;
  QString cFabricante;
  Decimal vDescDI;
  QString nDraw;
};
using TAdiCollection = TColecao<TAdiCollectionItem>;

struct TDICollectionItem {
  QString nDi;
  QDateTime dDi;
  QString xLocDesemb;
  QString UFDesemb;
  QDateTime dDesemb;
  TnfTipoViaTransp tpViaTransp{};
  Decimal vAFRMM;
  TnfTipoIntermedio tpIntermedio{};
  QString CNPJ;
  QString UFTerceiro;
  QString cExportador;
  TAdiCollection adi;
};
using TDICollection = TColecao<TDICollectionItem>;

struct TdetExportCollectionItem {
  QString nDraw;
  QString nRE;
  QString chNFe;
  Decimal qExport;
};
using TdetExportCollection = TColecao<TdetExportCollectionItem>;

struct TRastroCollectionItem {
  QString nLote;
  Decimal qLote;
  QDateTime dFab;
  QDateTime dVal;
  QString cAgreg;
};
using TRastroCollection = TColecao<TRastroCollectionItem>;

struct TmedCollectionItem {
  QString cProdANVISA;
  QString xMotivoIsencao;
  QString nLote;
  Decimal qLote;
  QDateTime dFab;
  QDateTime dVal;
  Decimal vPMC;
};
using TmedCollection = TColecao<TmedCollectionItem>;

struct TarmaCollectionItem {
  TnfTipoArma tpArma{};
  QString nSerie;
  QString nCano;
  QString descr;
};
using TarmaCollection = TColecao<TarmaCollectionItem>;

struct TveicProd {
  TnfTipoOperacao tpOP{};
  QString chassi;
  QString cCor;
  QString xCor;
  QString pot;
  QString Cilin;
  QString pesoL;
  QString pesoB;
  QString nSerie;
  QString tpComb;
  QString nMotor;
  QString CMT;
  QString dist;
  int anoMod = 0;
  int anoFab = 0;
  QString tpPint;
  int tpVeic = 0;
  int espVeic = 0;
  QString VIN;
  TnfCondicaoVeiculo condVeic{};
  QString cMod;
  QString cCorDENATRAN;
  int lota = 0;
  int tpRest = 0;

  // The fuel's description for the DANFE: "03 - DIESEL" for tpComb "3" or
  // "03"; a code outside the table answers tpComb itself.
  QString CombDescricao() const;
};

struct TCIDE {
  Decimal qBCProd;
  Decimal vAliqProd;
  Decimal vCIDE;
};

struct TICMSComb {
  Decimal vBCICMS;
  Decimal vICMS;
  Decimal vBCICMSST;
  Decimal vICMSST;
};

struct TICMSInter {
  Decimal vBCICMSSTDest;
  Decimal vICMSSTDest;
};

struct TICMSCons {
  Decimal vBCICMSSTCons;
  Decimal vICMSSTCons;
  QString UFcons;
};

struct Tencerrante {
  int nBico = 0;
  int nBomba = 0;
  int nTanque = 0;
  Decimal vEncIni;
  Decimal vEncFin;
};

struct TComb {
  int cProdANP = 0;
  Decimal pMixGN;
  QString descANP;
  Decimal pGLP;
  Decimal pGNn;
  Decimal pGNi;
  Decimal vPart;
  QString CODIF;
  Decimal qTemp;
  QString UFcons;
  TCIDE CIDE;
  TICMSComb ICMS;
  TICMSInter ICMSInter;
  TICMSCons ICMSCons;
  Tencerrante encerrante;
};

class TProd {
public:
  QString cProd;
  int nItem = 0;  // the caller numbers the items from 1
  QString cEAN;
  QString xProd;
  QString NCM;
  TNVECollection NVE;
  QString EXTIPI;
  QString uCom;
  Decimal qCom;
  double vUnCom = 0;
  Decimal vProd;
  QString cEANTrib;
  QString uTrib;
  Decimal qTrib;
  double vUnTrib = 0;
  Decimal vFrete;
  Decimal vSeg;
  Decimal vDesc;
  Decimal vOutro;
  TnfIndicadorTotal IndTot{};
  TDICollection DI;
  QString xPed;
  QString nItemPed;
  TdetExportCollection detExport;
  TRastroCollection rastro;
  TveicProd veicProd;
  TmedCollection med;
  TarmaCollection arma;
  TComb comb;
  QString nRECOPI;
  QString nFCI;
  QString CEST;
  TnfIndEscala indEscala = TnfIndEscala::ieNenhum;
  QString CNPJFab;
  QString cBenef;

  const QString& CFOP() const { return FCFOP; }
  void SetCFOP(const QString& valor) { FCFOP = valor; }

private:
  QString FCFOP;
};

// One object for every ICMS group: the writer chooses the group from CST
// or CSOSN.
struct TICMS {
  TnfOrigemMercadoria orig{};
  TnfCSTIcms CST = TnfCSTIcms::cst00;
  TnfCSOSNIcms CSOSN = TnfCSOSNIcms::csosnVazio;
  TnfDeterminacaoBaseIcms modBC{};
  TnfDeterminacaoBaseIcmsST modBCST{};
  TnfMotivoDesoneracaoICMS motDesICMS{};
  QString UFST;
  Decimal pRedBC, vBC, pICMS, vICMS, pMVAST, pRedBCST, vBCST, pICMSST, vICMSST, pBCOp, vBCSTRet, vICMSSTRet;
  Decimal pCredSN, vCredICMSSN, vBCSTDest, vICMSSTDest, vICMSDeson, vICMSOp, pDif, vICMSDif;
  Decimal vBCFCP, pFCP, vFCP, vBCFCPST, pFCPST, vFCPST, vBCFCPSTRet, pFCPSTRet, vFCPSTRet;
  Decimal pST, pRedBCEfet, vBCEfet, pICMSEfet, vICMSEfet, vICMSSubstituto;
};

struct TICMSUFDest {
  Decimal vBCUFDest, vBCFCPUFDest, pFCPUFDest, pICMSUFDest, pICMSInter, pICMSInterPart, vFCPUFDest, vICMSUFDest,
      vICMSUFRemet;
};

struct TIPI {
  QString clEnq;
  QString CNPJProd;
  QString cSelo;
  int qSelo = 0;
  QString cEnq;
  TnfCstIpi CST = TnfCstIpi::ipi00;
  Decimal vBC, qUnid, vUnid, pIPI, vIPI;
};

struct TII {
  Decimal vBc, vDespAdu, vII, vIOF;
};

struct TPIS {
  TnfCstPis CST = TnfCstPis::pis01;
  Decimal vBC, pPIS, vPIS, qBCProd, vAliqProd;
};

struct TPISST {
  Decimal vBc, pPis, qBCProd, vAliqProd, vPIS;
};

struct TCOFINS {
  TnfCstCofins CST = TnfCstCofins::cof01;
  Decimal vBC, pCOFINS, vCOFINS;
  Decimal vBCProd;  // kept for the caller; the layout has no place for it
  Decimal vAliqProd, qBCProd;
};

struct TCOFINSST {
  Decimal vBC, pCOFINS, qBCProd, vAliqProd, vCOFINS;
};

struct TISSQN {
  Decimal vBC, vAliq, vISSQN;
  int cMunFG = 0;
  QString cListServ;
  TnfISSQNcSitTrib cSitTrib{};
  Decimal vDeducao, vOutro, vDescIncond, vDescCond;
  TnfindISSRet indISSRet{};
  Decimal vISSRet;
  TnfindISS indISS{};
  QString cServico;
  int cMun = 0;
  int cPais = 0;
  QString nProcesso;
  TnfindIncentivo indIncentivo{};
};

struct TImposto {
  Decimal vTotTrib;
  TICMS ICMS;
  TIPI IPI;
  TII II;
  TPIS PIS;
  TPISST PISST;
  TCOFINS COFINS;
  TCOFINSST COFINSST;
  TISSQN ISSQN;
  TICMSUFDest ICMSUFDest;
};

struct TDetCollectionItem {
  TProd Prod;
  TImposto Imposto;
  Decimal pDevol;
  Decimal vIPIDevol;
  QString infAdProd;
};
using TDetCollection = TColecao<TDetCollectionItem>;
