#pragma once
// Typical item sets the writer's and the reader's tests share: each adds
// its items (and the document settings they need) to a document, so that
// the schema check and the round trip run over the same documents.
#include <QDateTime>

#include "foundation/decimal.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/model/tests/escritor_itens_apoio.h"

namespace {

// A sale of goods with PIS and COFINS by rate.
inline TDetCollectionItem& ItemEsquema(TNFe& nfe, const char* cfop = "5102") {
  TDetCollectionItem& d = nfe.Det.New();
  TProd& p = d.Prod;
  p.nItem = nfe.Det.Count();
  p.cProd = QStringLiteral("P%1").arg(p.nItem);
  p.cEAN = "7891000315507";
  p.xProd = "PRODUTO DE TESTE";
  p.NCM = "61091000";
  p.SetCFOP(cfop);
  p.uCom = "UN";
  p.qCom = DecItem("2");
  p.vUnCom = 50;
  p.vProd = DecItem("100");
  p.cEANTrib = "7891000315507";
  p.uTrib = "UN";
  p.qTrib = DecItem("2");
  p.vUnTrib = 50;
  d.Imposto.vTotTrib = DecItem("30");
  d.Imposto.PIS.vBC = DecItem("100");
  d.Imposto.PIS.pPIS = DecItem("1.65");
  d.Imposto.PIS.vPIS = DecItem("1.65");
  d.Imposto.COFINS.vBC = DecItem("100");
  d.Imposto.COFINS.pCOFINS = DecItem("7.6");
  d.Imposto.COFINS.vCOFINS = DecItem("7.6");
  return d;
}

inline TICMS& ICMSEsquema(TDetCollectionItem& d, TnfCSTIcms cst) {
  TICMS& i = d.Imposto.ICMS;
  i.CST = cst;
  i.modBC = TnfDeterminacaoBaseIcms::dbiValorOperacao;
  i.vBC = DecItem("100");
  i.pICMS = DecItem("18");
  i.vICMS = DecItem("18");
  return i;
}

inline void STEsquema(TICMS& i) {
  i.modBCST = TnfDeterminacaoBaseIcmsST::dbisMargemValorAgregado;
  i.pMVAST = DecItem("40");
  i.vBCST = DecItem("140");
  i.pICMSST = DecItem("18");
  i.vICMSST = DecItem("7.2");
}

inline void FCPEsquema(TICMS& i) {
  i.vBCFCP = DecItem("100");
  i.pFCP = DecItem("2");
  i.vFCP = DecItem("2");
  i.vBCFCPST = DecItem("140");
  i.pFCPST = DecItem("2");
  i.vFCPST = DecItem("0.8");
}

inline TICMS& CSOSNEsquema(TDetCollectionItem& d, TnfCSOSNIcms csosn) {
  d.Imposto.ICMS.CSOSN = csosn;
  return d.Imposto.ICMS;
}

inline QDateTime DiaEsquema(int ano, int mes, int dia) { return QDateTime(QDate(ano, mes, dia), QTime(0, 0)); }

// Normal regime: one item per ICMS group the package shares with the
// writer, with IPI, the ST contributions, the interstate sharing and a
// return.
inline void NotaRegimeNormalEsquema(TNFe& n) {
  TDetCollectionItem& a = ItemEsquema(n);
  ICMSEsquema(a, TnfCSTIcms::cst00).vFCP = DecItem("2");
  a.Imposto.ICMS.pFCP = DecItem("2");
  a.Imposto.IPI.CST = TnfCstIpi::ipi50;
  a.Imposto.IPI.vBC = DecItem("100");
  a.Imposto.IPI.pIPI = DecItem("10");
  a.Imposto.IPI.vIPI = DecItem("10");
  a.infAdProd = "ITEM COM IPI";

  TDetCollectionItem& b = ItemEsquema(n);
  b.Prod.CEST = "28.038.00";
  b.Prod.indEscala = TnfIndEscala::ieRelevante;
  b.Prod.CNPJFab = "11222333000181";
  b.Prod.cBenef = "SP123456";
  TICMS& i10 = ICMSEsquema(b, TnfCSTIcms::cst10);
  STEsquema(i10);
  FCPEsquema(i10);
  b.Imposto.IPI.CST = TnfCstIpi::ipi53;

  TDetCollectionItem& c = ItemEsquema(n);
  TICMS& i20 = ICMSEsquema(c, TnfCSTIcms::cst20);
  i20.pRedBC = DecItem("10");
  i20.vICMSDeson = DecItem("1.8");
  i20.motDesICMS = TnfMotivoDesoneracaoICMS::mdiOutros;
  c.Imposto.PISST.vBc = DecItem("100");
  c.Imposto.PISST.pPis = DecItem("1.65");
  c.Imposto.PISST.vPIS = DecItem("1.65");
  c.Imposto.COFINSST.qBCProd = DecItem("10");
  c.Imposto.COFINSST.vAliqProd = DecItem("0.5");
  c.Imposto.COFINSST.vCOFINS = DecItem("5");

  STEsquema(ICMSEsquema(ItemEsquema(n), TnfCSTIcms::cst30));

  TDetCollectionItem& e = ItemEsquema(n);
  ICMSEsquema(e, TnfCSTIcms::cst40).vICMSDeson = DecItem("18");
  e.Imposto.ICMS.motDesICMS = TnfMotivoDesoneracaoICMS::mdiOutros;
  TRastroCollectionItem& lote = e.Prod.rastro.New();
  lote.nLote = "LOTE1";
  lote.qLote = DecItem("2");
  lote.dFab = DiaEsquema(2019, 1, 2);
  lote.dVal = DiaEsquema(2021, 1, 2);

  TICMS& i51 = ICMSEsquema(ItemEsquema(n), TnfCSTIcms::cst51);
  i51.pDif = DecItem("100");
  i51.vICMSDif = DecItem("18");
  i51.vICMSOp = DecItem("18");
  i51.vICMS = Decimal();

  TICMS& i60 = ICMSEsquema(ItemEsquema(n), TnfCSTIcms::cst60);
  i60.vBCSTRet = DecItem("100");
  i60.pST = DecItem("18");
  i60.vICMSSTRet = DecItem("18");

  TDetCollectionItem& h = ItemEsquema(n);
  TICMS& i70 = ICMSEsquema(h, TnfCSTIcms::cst70);
  i70.pRedBC = DecItem("10");
  STEsquema(i70);
  FCPEsquema(i70);
  h.Imposto.ICMSUFDest = {DecItem("100"), DecItem("100"), DecItem("2"), DecItem("18"), DecItem("12"), DecItem("100"), DecItem("2"), DecItem("6"), Decimal()};

  TDetCollectionItem& k = ItemEsquema(n);
  TICMS& i90 = ICMSEsquema(k, TnfCSTIcms::cst90);
  STEsquema(i90);
  FCPEsquema(i90);
  k.pDevol = DecItem("100");
  k.vIPIDevol = DecItem("1");

  TICMS& part = ICMSEsquema(ItemEsquema(n), TnfCSTIcms::cstPart90);
  STEsquema(part);
  part.pBCOp = DecItem("50");
  part.UFST = "PR";

  TICMS& rep = ItemEsquema(n).Imposto.ICMS;
  rep.CST = TnfCSTIcms::cstRep41;
  rep.vBCSTRet = DecItem("100");
  rep.vICMSSTRet = DecItem("18");
  rep.vBCSTDest = DecItem("100");
  rep.vICMSSTDest = DecItem("12");

  TDetCollectionItem& med = ItemEsquema(n);
  ICMSEsquema(med, TnfCSTIcms::cst00);
  TmedCollectionItem& remedio = med.Prod.med.New();
  remedio.cProdANVISA = "ISENTO";
  remedio.xMotivoIsencao = "PRODUTO ISENTO DE REGISTRO";
  remedio.vPMC = DecItem("60");

  TDetCollectionItem& arma = ItemEsquema(n);
  ICMSEsquema(arma, TnfCSTIcms::cst00);
  arma.Prod.arma.New() = {TnfTipoArma::taUsoPermitido, "S123", "C456", "PISTOLA CALIBRE 380"};

  TDetCollectionItem& servico = ItemEsquema(n);
  TISSQN& iss = servico.Imposto.ISSQN;
  iss.vBC = DecItem("100");
  iss.vAliq = DecItem("5");
  iss.vISSQN = DecItem("5");
  iss.cMunFG = 3550308;
  iss.cListServ = "14.01";
  iss.cSitTrib = TnfISSQNcSitTrib::ISSQNcSitTribNORMAL;
}

inline void NotaSimplesNacionalEsquema(TNFe& n) {
  n.Emit.CRT = TnfCRT::crtSimplesNacional;
  TICMS& sn101 = CSOSNEsquema(ItemEsquema(n), TnfCSOSNIcms::csosn101);
  sn101.pCredSN = DecItem("2.5");
  sn101.vCredICMSSN = DecItem("2.5");
  CSOSNEsquema(ItemEsquema(n), TnfCSOSNIcms::csosn102);
  CSOSNEsquema(ItemEsquema(n), TnfCSOSNIcms::csosn400);
  TICMS& sn201 = CSOSNEsquema(ItemEsquema(n), TnfCSOSNIcms::csosn201);
  STEsquema(sn201);
  sn201.pCredSN = DecItem("2.5");
  sn201.vCredICMSSN = DecItem("2.5");
  TICMS& sn202 = CSOSNEsquema(ItemEsquema(n), TnfCSOSNIcms::csosn202);
  STEsquema(sn202);
  FCPEsquema(sn202);
  TICMS& sn500 = CSOSNEsquema(ItemEsquema(n), TnfCSOSNIcms::csosn500);
  sn500.vBCSTRet = DecItem("100");
  sn500.pST = DecItem("18");
  sn500.vICMSSTRet = DecItem("18");
  TICMS& sn900 = CSOSNEsquema(ItemEsquema(n), TnfCSOSNIcms::csosn900);
  sn900.modBC = TnfDeterminacaoBaseIcms::dbiValorOperacao;
  sn900.vBC = DecItem("100");
  sn900.pICMS = DecItem("18");
  sn900.vICMS = DecItem("18");
  CSOSNEsquema(ItemEsquema(n), TnfCSOSNIcms::csosn900);
}

inline void NotaImportacaoEsquema(TNFe& n) {
  TDetCollectionItem& d = ItemEsquema(n, "3102");
  ICMSEsquema(d, TnfCSTIcms::cst00).orig = TnfOrigemMercadoria::oeEstrangeiraImportacaoDireta;
  d.Prod.xPed = "PED-1";
  d.Prod.nItemPed = "000001";
  TDICollectionItem& di = d.Prod.DI.New();
  di.nDi = "190123456789";
  di.dDi = DiaEsquema(2019, 5, 2);
  di.xLocDesemb = "PORTO DE SANTOS";
  di.UFDesemb = "SP";
  di.dDesemb = DiaEsquema(2019, 5, 3);
  di.tpViaTransp = TnfTipoViaTransp::tvMaritima;
  di.vAFRMM = DecItem("25");
  di.tpIntermedio = TnfTipoIntermedio::tiContaOrdem;
  di.CNPJ = "11444777000161";
  di.UFTerceiro = "PR";
  di.cExportador = "EXP-001";
  for (int k = 1; k <= 2; ++k) {
    TAdiCollectionItem& adi = di.adi.New();
    adi.nAdicao = 1;
    adi.nSeqAdi = k;
    adi.cFabricante = "FABRICANTE";
    adi.vDescDI = DecItem("1");
  }
  d.Imposto.II = {DecItem("100"), DecItem("10"), DecItem("12"), DecItem("0.38")};
  // An import item whose duties are all zero still carries II.
  ICMSEsquema(ItemEsquema(n, "3102"), TnfCSTIcms::cst00);
}

inline void NotaExportacaoEsquema(TNFe& n) {
  TDetCollectionItem& d = ItemEsquema(n, "7101");
  d.Imposto.ICMS.CST = TnfCSTIcms::cst41;
  d.Imposto.PIS.CST = TnfCstPis::pis08;
  d.Imposto.COFINS.CST = TnfCstCofins::cof08;
  TdetExportCollectionItem& direta = d.Prod.detExport.New();
  direta.nDraw = "191234567";
  TdetExportCollectionItem& indireta = d.Prod.detExport.New();
  indireta.nRE = "191234567001";
  indireta.chNFe = "35190511222333000181550010000000011000000013";
  indireta.qExport = DecItem("2");
}

inline void NotaConsumidorEsquema(TNFe& n) {
  n.Ide.modelo = 65;
  n.Ide.tpAmb = TnfTipoAmbiente::taHomologacao;
  n.Ide.indFinal = TnfConsumidorFinal::cfConsumidorFinal;
  TDetCollectionItem& a = ItemEsquema(n);
  ICMSEsquema(a, TnfCSTIcms::cst00);
  a.Imposto.PIS.CST = TnfCstPis::pis07;
  a.Imposto.COFINS.CST = TnfCstCofins::cof07;
  a.Imposto.IPI.CST = TnfCstIpi::ipi50;  // no IPI in an NFC-e
  a.Imposto.IPI.vIPI = DecItem("1");
  TDetCollectionItem& b = ItemEsquema(n);
  TICMS& i60 = b.Imposto.ICMS;
  i60.CST = TnfCSTIcms::cst60;
  i60.vBCSTRet = DecItem("100");  // not written for a consumer
  b.Imposto.PIS = {};
  b.Imposto.COFINS = {};
}

inline void NotaCombustivelEsquema(TNFe& n) {
  TDetCollectionItem& glp = ItemEsquema(n, "5656");
  ICMSEsquema(glp, TnfCSTIcms::cst00);
  TComb& c = glp.Prod.comb;
  c.cProdANP = 210203001;
  c.descANP = "GLP";
  c.pGLP = DecItem("99.5");
  c.pGNn = DecItem("0.5");
  c.pGNi = DecItem("100");
  c.vPart = DecItem("5");
  c.UFcons = "SP";
  TDetCollectionItem& gasolina = ItemEsquema(n, "5656");
  ICMSEsquema(gasolina, TnfCSTIcms::cst00);
  TComb& g = gasolina.Prod.comb;
  g.cProdANP = 320102001;
  g.descANP = "GASOLINA C COMUM";
  g.CODIF = "123456";
  g.qTemp = DecItem("50");
  g.UFcons = "SP";
  g.CIDE = {DecItem("50"), DecItem("0.1"), DecItem("5")};
  g.encerrante.nBico = 1;
  g.encerrante.nBomba = 2;
  g.encerrante.nTanque = 3;
  g.encerrante.vEncIni = DecItem("1000");
  g.encerrante.vEncFin = DecItem("1050");
}

inline void NotaVeiculoEsquema(TNFe& n) {
  TDetCollectionItem& d = ItemEsquema(n, "5403");
  ICMSEsquema(d, TnfCSTIcms::cst00);
  VeiculoNovoItem(d.Prod.veicProd);
}

// Layout 3.10: the branches below 4.00 (fuel with pMixGN, medicines by
// batch, the IPI class, ISSQN's 3.10 fields, no FCP).
inline void Nota310Esquema(TNFe& n) {
  n.infNFe.SetVersao(3.10);
  TDetCollectionItem& gasolina = ItemEsquema(n, "5656");
  TICMS& i20 = ICMSEsquema(gasolina, TnfCSTIcms::cst20);
  i20.pRedBC = DecItem("10");
  FCPEsquema(i20);
  i20.vICMSDeson = DecItem("1.8");
  i20.motDesICMS = TnfMotivoDesoneracaoICMS::mdiOutros;
  TComb& g = gasolina.Prod.comb;
  g.cProdANP = 320102001;
  g.pMixGN = DecItem("12.5");
  g.CODIF = "123456";
  g.qTemp = DecItem("50");
  g.UFcons = "SP";
  g.CIDE = {DecItem("50"), DecItem("0.1"), DecItem("5")};
  g.encerrante.nBico = 1;
  g.encerrante.nTanque = 3;
  g.encerrante.vEncIni = DecItem("1000");
  g.encerrante.vEncFin = DecItem("1050");

  TDetCollectionItem& remedio = ItemEsquema(n);
  ICMSEsquema(remedio, TnfCSTIcms::cst00);
  TmedCollectionItem& m = remedio.Prod.med.New();
  m.nLote = "L1";
  m.qLote = DecItem("2");
  m.dFab = DiaEsquema(2019, 1, 2);
  m.dVal = DiaEsquema(2021, 1, 2);
  m.vPMC = DecItem("60");
  remedio.Imposto.IPI.clEnq = "A1";
  remedio.Imposto.IPI.cEnq = "101";
  remedio.Imposto.IPI.CST = TnfCstIpi::ipi50;
  remedio.Imposto.IPI.vBC = DecItem("100");
  remedio.Imposto.IPI.pIPI = DecItem("5");
  remedio.Imposto.IPI.vIPI = DecItem("5");
  remedio.Imposto.ICMSUFDest = {DecItem("100"), DecItem("100"), DecItem("2"), DecItem("18"), DecItem("12"),
                                DecItem("40"), DecItem("2"), DecItem("2.4"), DecItem("3.6")};

  TICMS& i60 = ItemEsquema(n).Imposto.ICMS;
  i60.CST = TnfCSTIcms::cst60;
  i60.vBCSTRet = DecItem("100");
  i60.vICMSSTRet = DecItem("18");
  TICMS& i40 = ItemEsquema(n).Imposto.ICMS;
  i40.CST = TnfCSTIcms::cst40;
  i40.vICMSDeson = DecItem("18");
  i40.motDesICMS = TnfMotivoDesoneracaoICMS::mdiOutros;

  TDetCollectionItem& servico = ItemEsquema(n);
  TISSQN& iss = servico.Imposto.ISSQN;
  iss.vBC = DecItem("100");
  iss.vAliq = DecItem("5");
  iss.vISSQN = DecItem("5");
  iss.cMunFG = 3550308;
  iss.cListServ = "14.01";
  iss.cSitTrib = TnfISSQNcSitTrib::ISSQNcSitTribNORMAL;
  iss.vDeducao = DecItem("1");
  iss.cServico = "1401";
  iss.cMun = 3550308;
  iss.cPais = 1058;
  iss.indIncentivo = TnfindIncentivo::iiNao;
}

}  // namespace
