// The items the writer produces against the official schema package (the
// independent oracle): det groups of typical documents are put into a
// hand-written, otherwise valid NF-e of their layout
// (dados/esqueleto_nfe_400.xml, dados/esqueleto_nfe_310.xml) and checked by
// xmllint.  The package is newer than the groups the writer
// knows; the cases where the two differ are listed at the end and checked
// to be refused, so the list stays exact.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "foundation/relogio.h"
#include "nfe/model/tests/documento_escritor.h"
#include "nfe/model/tests/documentos_referencia.h"
#include "nfe/model/tests/escritor_itens_apoio.h"
#include "testsupport/pasta_teste.h"

namespace {
using namespace documentos_referencia;
using teste_escritor_nfe::ConferirEsquemaNFe;

// "400" or "310": the layout of a version.
QString LeiauteEsquema(double versao) { return versao >= 4 ? QStringLiteral("400") : QStringLiteral("310"); }

QString EsqueletoNFeEsquema(double versao) {
  QFile arquivo(PastaTeste::Fontes() + QStringLiteral("/nfe/model/tests/dados/esqueleto_nfe_") + LeiauteEsquema(versao) +
                QStringLiteral(".xml"));
  if (!arquivo.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(arquivo.readAll());
}

// The items of the document, written by the item writer, in the skeleton;
// its model and regime follow the document.
QString DocumentoComItensEsquema(TNFe& nfe) {
  TNFeW escritor(nfe);
  escritor.FUsar_tcDe4 = nfe.infNFe.Versao() >= 3.10;
  escritor.FVersao = QString::number(nfe.infNFe.Versao(), 'f', 2);
  escritor.GerarGrupoDet();
  EXPECT_TRUE(escritor.Gerador.ListaDeAlertas.isEmpty()) << escritor.Gerador.ListaDeAlertas.join(u'\n').toStdString();
  QString xml = EsqueletoNFeEsquema(nfe.infNFe.Versao());
  xml.replace(QStringLiteral("<!--det-->"), escritor.Gerador.ArquivoFormatoXML);
  xml.replace(QStringLiteral("<mod>55</mod>"), QStringLiteral("<mod>%1</mod>").arg(nfe.Ide.modelo));
  const QString crt = CRTToStr(nfe.Emit.CRT);
  if (!crt.isEmpty()) xml.replace(QStringLiteral("<CRT>3</CRT>"), QStringLiteral("<CRT>%1</CRT>").arg(crt));
  return xml;
}

TICMS& CSOSNEsquema(TDetCollectionItem& d, TnfCSOSNIcms csosn) {
  d.Imposto.ICMS.CSOSN = csosn;
  return d.Imposto.ICMS;
}

// Normal regime: one item per ICMS group the package shares with the
// writer, with IPI, the ST contributions, the interstate sharing and a
// return.
void NotaRegimeNormalEsquema(TNFe& n) {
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

void NotaSimplesNacionalEsquema(TNFe& n) {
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

void NotaImportacaoEsquema(TNFe& n) {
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

void NotaExportacaoEsquema(TNFe& n) {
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

void NotaConsumidorEsquema(TNFe& n) {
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

void NotaCombustivelEsquema(TNFe& n) {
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

void NotaVeiculoEsquema(TNFe& n) {
  TDetCollectionItem& d = ItemEsquema(n, "5403");
  ICMSEsquema(d, TnfCSTIcms::cst00);
  VeiculoNovoItem(d.Prod.veicProd);
}

// Layout 3.10: the branches below 4.00 (fuel with pMixGN, medicines by
// batch, the IPI class, ISSQN's 3.10 fields, no FCP).
void Nota310Esquema(TNFe& n) {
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

struct CasoEsquemaNFe {
  const char* nome;
  std::function<void(TNFe&)> itens;
};

TEST(EsquemaItensNFe, DocumentosValidam) {
  Relogio::DefinirAgora([] { return QDateTime(QDate(2019, 5, 10), QTime(14, 30)); });
  const CasoEsquemaNFe casos[] = {
      {"regime normal", NotaRegimeNormalEsquema},       {"Simples Nacional", NotaSimplesNacionalEsquema},
      {"importacao", NotaImportacaoEsquema},            {"exportacao", NotaExportacaoEsquema},
      {"NFC-e", NotaConsumidorEsquema},                 {"combustivel", NotaCombustivelEsquema},
      {"veiculo", NotaVeiculoEsquema},            {"leiaute 3.10", Nota310Esquema},
  };
  for (const CasoEsquemaNFe& caso : casos) {
    TNFe nfe;
    nfe.infNFe.SetVersao(4.0);
    nfe.Ide.modelo = 55;
    caso.itens(nfe);
    const QString xml = DocumentoComItensEsquema(nfe);
    ASSERT_TRUE(xml.contains(QStringLiteral("<det nItem=\"1\">"))) << caso.nome;
    EXPECT_EQ(ConferirEsquemaNFe(xml, nfe.infNFe.Versao()).toStdString(), "") << caso.nome;
  }
  Relogio::DefinirAgora({});
}

// What the writer builds as its layout says and the package refuses: the
// partition fields in ICMS10, an FCP sequence written in part, the groups
// the package no longer has, FCP in ICMSPart, the nested group of the codes
// without a group, the destination ST of cstRep60 in the ICMS60 of 3.10, and
// the empty group of an unknown regime.
TEST(EsquemaItensNFe, DiferencasConhecidasDoPacote) {
  struct Diferenca {
    const char* nome;
    std::function<void(TNFe&)> itens;
    const char* erro;  // a fragment of xmllint's message
  } diferencas[] = {
      {"ICMS10 com partilha",
       [](TNFe& n) { STEsquema(ICMSEsquema(ItemEsquema(n), TnfCSTIcms::cst10)); n.Det.Items(0).Imposto.ICMS.UFST = "PR"; },
       "pBCOp"},
      {"ICMS90 com parte do FCP",
       [](TNFe& n) { ICMSEsquema(ItemEsquema(n), TnfCSTIcms::cst90).vFCP = DecItem("2"); }, "vFCP"},
      {"ICMSST com parte do FCP retido",
       [](TNFe& n) {
         TICMS& i = ItemEsquema(n).Imposto.ICMS;
         i.CST = TnfCSTIcms::cstRep41;
         i.vFCPSTRet = DecItem("1");
       },
       "vFCPSTRet"},
      {"ICMSSN201 com parte do FCP ST",
       [](TNFe& n) {
         n.Emit.CRT = TnfCRT::crtSimplesNacional;
         TICMS& i = CSOSNEsquema(ItemEsquema(n), TnfCSOSNIcms::csosn201);
         STEsquema(i);
         i.vFCPST = DecItem("1");
       },
       "vFCPST"},
      {"ICMSPart com FCP",
       [](TNFe& n) {
         TICMS& i = ICMSEsquema(ItemEsquema(n), TnfCSTIcms::cstPart10);
         STEsquema(i);
         FCPEsquema(i);
         i.UFST = "PR";
       },
       "vBCFCP"},
      {"ICMS80", [](TNFe& n) { ItemEsquema(n).Imposto.ICMS.CST = TnfCSTIcms::cst80; }, "ICMS80"},
      {"cst45 aninhado", [](TNFe& n) { ItemEsquema(n).Imposto.ICMS.CST = TnfCSTIcms::cst45; }, "ICMS"},
      {"cstRep60 em 3.10",
       [](TNFe& n) {
         n.infNFe.SetVersao(3.10);
         ItemEsquema(n).Imposto.ICMS.CST = TnfCSTIcms::cstRep60;
       },
       "vBCSTDest"},
      {"regime desconhecido",
       [](TNFe& n) {
         n.Emit.CRT = static_cast<TnfCRT>(9);
         ItemEsquema(n);
       },
       "ICMS"},
  };
  for (const Diferenca& d : diferencas) {
    TNFe nfe;
    nfe.infNFe.SetVersao(4.0);
    nfe.Ide.modelo = 55;
    d.itens(nfe);
    const QString erro = ConferirEsquemaNFe(DocumentoComItensEsquema(nfe), nfe.infNFe.Versao());
    EXPECT_TRUE(erro.contains(QString::fromUtf8(d.erro))) << d.nome << ": " << erro.toStdString();
  }
}
// A whole document out of the writer, frame and items together: a one-item
// NF-e of layout 4.00 with its signature block, as the authority's schema
// wants it.
TEST(EsquemaItensNFe, DocumentoInteiroDeUmItemValida) {
  teste_escritor_nfe::FusoDosEstados fuso;
  TNFe nfe = teste_escritor_nfe::DocumentoBase();
  ICMSEsquema(ItemEsquema(nfe), TnfCSTIcms::cst00);
  nfe.signature.DigestValue = QStringLiteral("AAAA");
  nfe.signature.SignatureValue = QStringLiteral("AAAA");
  nfe.signature.X509Certificate = QStringLiteral("AAAA");
  TNFeW escritor(nfe);
  EXPECT_TRUE(escritor.GerarXml()) << escritor.Gerador.ListaDeAlertas.join(u'\n').toStdString();
  const QString& xml = escritor.Gerador.ArquivoFormatoXML;
  EXPECT_EQ(xml.count(QStringLiteral("<det nItem=\"1\">")), 1);
  EXPECT_LT(xml.indexOf(QStringLiteral("</dest>")), xml.indexOf(QStringLiteral("<det ")));
  EXPECT_LT(xml.indexOf(QStringLiteral("</det>")), xml.indexOf(QStringLiteral("<total>")));
  EXPECT_EQ(ConferirEsquemaNFe(xml, 4.00), QString());
}

}  // namespace
