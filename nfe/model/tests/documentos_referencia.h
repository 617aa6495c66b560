#pragma once
// The reference documents: whole NF-e and NFC-e built field by field, each
// kept as the writer's text in a fixed file under dados/ and valid against
// the authority's schema package.  The writer's tests compare with those
// files; the reader's round trip reads them back and writes them again.
// Every document starts from the writer tests' base document (one issuer,
// one customer, 10/05/2019 14:30 in São Paulo) with its own number, adds
// its items through the shared item helpers and gets its totals summed from
// its items.  The signature values are short placeholders in Base64.
#include <QDateTime>
#include <QStringList>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/relogio.h"
#include "nfe/model/geracao_chave.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/model/nfe_escritor.h"
#include "nfe/model/tests/documento_escritor.h"
#include "nfe/model/tests/notas_itens_apoio.h"

namespace documentos_referencia {

// ---- items (the shared item helpers of notas_itens_apoio.h) ----

// Simples Nacional: PIS and COFINS of other operations, all zero.
inline void ContribuicoesSimplesRef(TDetCollectionItem& d) {
  d.Imposto.PIS = {};
  d.Imposto.PIS.CST = TnfCstPis::pis49;
  d.Imposto.COFINS = {};
  d.Imposto.COFINS.CST = TnfCstCofins::cof49;
}

// ---- document pieces ----

inline void AssinaturaFicticiaRef(TNFe& n) {
  n.signature.DigestValue = QStringLiteral("ZGlnZXN0bw==");
  n.signature.SignatureValue = QStringLiteral("YXNzaW5hdHVyYQ==");
  n.signature.X509Certificate = QStringLiteral("Y2VydGlmaWNhZG8=");
}

// The only payment of the document.
inline TpagCollectionItem& PagamentoUnicoRef(TNFe& n, TnfFormaPagamento forma, Decimal valor) {
  n.pag.Clear();
  TpagCollectionItem& p = n.pag.New();
  p.tPag = forma;
  p.vPag = valor;
  return p;
}

// A party abroad as the recipient (the supplier of an import, the buyer of
// an export): no CNPJ, a foreign id and the country.
inline void DestinatarioExteriorRef(TNFe& n, const char* nome, int cPais, const char* xPais) {
  n.Ide.idDest = TnfDestinoOperacao::doExterior;
  TDest& r = n.Dest;
  r = {};
  r.idEstrangeiro = QStringLiteral("A1234567");
  r.xNome = QString::fromLatin1(nome);
  r.EnderDest.xLgr = QStringLiteral("HARBOUR ROAD");
  r.EnderDest.nro = QStringLiteral("88");
  r.EnderDest.xBairro = QStringLiteral("CENTRAL");
  r.EnderDest.cPais = cPais;
  r.EnderDest.xPais = QString::fromLatin1(xPais);
  r.indIEDest = TnfindIEDest::inNaoContribuinte;
}

// ICMSTot summed from the items; vNF by the layout's rule.
inline void TotalizarRef(TNFe& n) {
  TICMSTot t;
  for (const TDetCollectionItem& d : n.Det) {
    const TImposto& i = d.Imposto;
    t.vBC += i.ICMS.vBC;
    t.vICMS += i.ICMS.vICMS;
    t.vICMSDeson += i.ICMS.vICMSDeson;
    t.vFCP += i.ICMS.vFCP;
    t.vBCST += i.ICMS.vBCST;
    t.vST += i.ICMS.vICMSST;
    t.vFCPST += i.ICMS.vFCPST;
    t.vProd += d.Prod.vProd;
    t.vII += i.II.vII;
    t.vIPI += i.IPI.vIPI;
    t.vPIS += i.PIS.vPIS;
    t.vCOFINS += i.COFINS.vCOFINS;
    t.vTotTrib += i.vTotTrib;
  }
  t.vNF = t.vProd - t.vICMSDeson + t.vST + t.vFCPST + t.vII + t.vIPI;
  n.Total.ICMSTot = t;
}

// ---- the documents ----

// One item of ICMS00: the benchmarks' document.
inline TNFe NotaUmItemRef() {
  TNFe n = teste_escritor_nfe::DocumentoBase();
  ICMSEsquema(ItemEsquema(n, "6102"), TnfCSTIcms::cst00);
  TotalizarRef(n);
  PagamentoUnicoRef(n, TnfFormaPagamento::fpDinheiro, n.Total.ICMSTot.vNF);
  AssinaturaFicticiaRef(n);
  return n;
}

// Normal regime to a contributor: an ICMS00 item with IPI by rate, an
// ICMS10 item (own and substituted poverty fund) with IPI by unit, the
// invoice in two instalments and a credit-card payment.
inline TNFe NotaRegimeNormalRef() {
  TNFe n = teste_escritor_nfe::DocumentoBase();
  n.Ide.nNF = 124;
  n.Dest.indIEDest = TnfindIEDest::inContribuinte;
  n.Dest.IE = QStringLiteral("81234562");

  TDetCollectionItem& a = ItemEsquema(n, "6102");
  ICMSEsquema(a, TnfCSTIcms::cst00);
  TIPI& porAliquota = a.Imposto.IPI;
  porAliquota.CST = TnfCstIpi::ipi50;
  porAliquota.vBC = DecItem("100");
  porAliquota.pIPI = DecItem("10");
  porAliquota.vIPI = DecItem("10");

  TDetCollectionItem& b = ItemEsquema(n, "6403");
  b.Prod.CEST = QStringLiteral("28.038.00");
  b.Prod.indEscala = TnfIndEscala::ieRelevante;
  TICMS& i10 = ICMSEsquema(b, TnfCSTIcms::cst10);
  STEsquema(i10);
  FCPEsquema(i10);
  TIPI& porUnidade = b.Imposto.IPI;
  porUnidade.CST = TnfCstIpi::ipi50;
  porUnidade.qUnid = DecItem("2");
  porUnidade.vUnid = DecItem("2.5");
  porUnidade.vIPI = DecItem("5");

  TotalizarRef(n);
  const Decimal total = n.Total.ICMSTot.vNF;
  n.Cobr.Fat = {QStringLiteral("123"), total, Decimal(), total};
  const Decimal parcela = DecItem("111.5");
  n.Cobr.Dup.New() = {QStringLiteral("001"), DiaEsquema(2019, 6, 10), parcela};
  n.Cobr.Dup.New() = {QStringLiteral("002"), DiaEsquema(2019, 7, 10), total - parcela};
  TpagCollectionItem& cartao = PagamentoUnicoRef(n, TnfFormaPagamento::fpCartaoCredito, total);
  cartao.indPag = TnfIndicadorPagamento::ipPrazo;
  cartao.tpIntegra = TtpIntegra::tiPagNaoIntegrado;
  cartao.CNPJ = QStringLiteral("12345678000195");
  cartao.tBand = TnfBandeiraCartao::bcVisa;
  cartao.cAut = QStringLiteral("A1B2C3");
  AssinaturaFicticiaRef(n);
  return n;
}

// Simples Nacional: one item each of ICMSSN102, ICMSSN500 (tax retained
// before) and ICMSSN900 with its credit.
inline TNFe NotaSimplesNacionalRef() {
  TNFe n = teste_escritor_nfe::DocumentoBase();
  n.Ide.nNF = 125;
  n.Emit.CRT = TnfCRT::crtSimplesNacional;
  TDetCollectionItem& sn102 = ItemEsquema(n, "6102");
  sn102.Imposto.ICMS.CSOSN = TnfCSOSNIcms::csosn102;

  TDetCollectionItem& sn500 = ItemEsquema(n, "6405");
  TICMS& retido = sn500.Imposto.ICMS;
  retido.CSOSN = TnfCSOSNIcms::csosn500;
  retido.vBCSTRet = DecItem("100");
  retido.pST = DecItem("18");
  retido.vICMSSTRet = DecItem("18");

  TDetCollectionItem& sn900 = ItemEsquema(n, "6949");
  TICMS& outros = ICMSEsquema(sn900, TnfCSTIcms::cst00);
  outros.CSOSN = TnfCSOSNIcms::csosn900;
  outros.pCredSN = DecItem("2.5");
  outros.vCredICMSSN = DecItem("2.5");

  for (TDetCollectionItem& d : n.Det) ContribuicoesSimplesRef(d);
  TotalizarRef(n);
  PagamentoUnicoRef(n, TnfFormaPagamento::fpDinheiro, n.Total.ICMSTot.vNF);
  AssinaturaFicticiaRef(n);
  return n;
}

// An NFC-e in homologation to an unnamed consumer, paid in cash with
// change, with its QR code.
inline TNFe NotaConsumidorTrocoRef() {
  TNFe n = teste_escritor_nfe::DocumentoBase();
  TIde& ide = n.Ide;
  ide.modelo = 65;
  ide.nNF = 45;
  ide.tpAmb = TnfTipoAmbiente::taHomologacao;
  ide.tpImp = TnfTipoImpressao::tiNFCe;
  ide.idDest = TnfDestinoOperacao::doInterna;
  ide.indFinal = TnfConsumidorFinal::cfConsumidorFinal;
  n.Dest = {};

  ICMSEsquema(ItemEsquema(n), TnfCSTIcms::cst00);
  ItemEsquema(n, "5405").Imposto.ICMS.CST = TnfCSTIcms::cst60;

  TotalizarRef(n);
  const Decimal recebido = n.Total.ICMSTot.vNF + DecItem("50");
  PagamentoUnicoRef(n, TnfFormaPagamento::fpDinheiro, recebido);
  n.pag.vTroco = DecItem("50");

  const QString chave = GerarChaveAcesso(ide.cUF, n.Emit.CNPJCPF, ide.serie, ide.dEmi, ide.nNF, 1, ide.cNF, ide.modelo);
  n.infNFeSupl.qrCode = QStringLiteral(
                            "https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/Paginas/"
                            "ConsultaQRCode.aspx?p=") +
                        chave + QStringLiteral("|2|2|1|0123456789ABCDEF0123456789ABCDEF01234567");
  n.infNFeSupl.urlChave = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/consulta");
  AssinaturaFicticiaRef(n);
  return n;
}

// The entry of an import: CFOP 3102 from a supplier abroad, its import
// declaration with one addition, II and IPI.
inline TNFe NotaImportacaoRef() {
  TNFe n = teste_escritor_nfe::DocumentoBase();
  n.Ide.nNF = 126;
  n.Ide.natOp = QStringLiteral("IMPORTACAO DE MERCADORIA");
  n.Ide.tpNF = TnfTipoNFe::tnEntrada;
  n.Ide.indPres = TnfPresencaComprador::pcNao;
  DestinatarioExteriorRef(n, "SHENZHEN TEXTILE CO LTD", 1600, "CHINA");

  TDetCollectionItem& d = ItemEsquema(n, "3102");
  ICMSEsquema(d, TnfCSTIcms::cst00).orig = TnfOrigemMercadoria::oeEstrangeiraImportacaoDireta;
  TDICollectionItem& di = d.Prod.DI.New();
  di.nDi = QStringLiteral("190123456789");
  di.dDi = DiaEsquema(2019, 5, 2);
  di.xLocDesemb = QStringLiteral("PORTO DE SANTOS");
  di.UFDesemb = QStringLiteral("SP");
  di.dDesemb = DiaEsquema(2019, 5, 3);
  di.tpViaTransp = TnfTipoViaTransp::tvMaritima;
  di.vAFRMM = DecItem("25");
  di.tpIntermedio = TnfTipoIntermedio::tiContaPropria;
  di.cExportador = QStringLiteral("EXP-001");
  TAdiCollectionItem& adi = di.adi.New();
  adi.nAdicao = 1;
  adi.nSeqAdi = 1;
  adi.cFabricante = QStringLiteral("FAB-01");
  d.Imposto.II = {DecItem("100"), DecItem("10"), DecItem("12"), DecItem("0.38")};
  TIPI& ipi = d.Imposto.IPI;
  ipi.CST = TnfCstIpi::ipi00;
  ipi.vBC = DecItem("112");
  ipi.pIPI = DecItem("10");
  ipi.vIPI = DecItem("11.2");
  d.Imposto.PIS.CST = TnfCstPis::pis50;
  d.Imposto.COFINS.CST = TnfCstCofins::cof50;

  TotalizarRef(n);
  PagamentoUnicoRef(n, TnfFormaPagamento::fpSemPagamento, Decimal());
  AssinaturaFicticiaRef(n);
  return n;
}

// An export of goods bought for export: the item carries its drawback and
// the export record of the purchase document, the exporta group where the
// goods leave the country.
inline TNFe NotaExportacaoRef() {
  TNFe n = teste_escritor_nfe::DocumentoBase();
  n.Ide.nNF = 127;
  n.Ide.natOp = QStringLiteral("EXPORTACAO DE MERCADORIA");
  DestinatarioExteriorRef(n, "BUENOS AIRES IMPORTADORA SA", 639, "ARGENTINA");

  TDetCollectionItem& d = ItemEsquema(n, "7501");
  d.Imposto.ICMS.CST = TnfCSTIcms::cst41;
  d.Imposto.IPI.CST = TnfCstIpi::ipi53;
  d.Imposto.IPI.cEnq = QStringLiteral("301");
  d.Imposto.PIS = {};
  d.Imposto.PIS.CST = TnfCstPis::pis08;
  d.Imposto.COFINS = {};
  d.Imposto.COFINS.CST = TnfCstCofins::cof08;
  TdetExportCollectionItem& exportacao = d.Prod.detExport.New();
  exportacao.nDraw = QStringLiteral("191234567");
  exportacao.nRE = QStringLiteral("191234567001");
  exportacao.chNFe = QStringLiteral("35190511222333000181550010000000011000000013");
  exportacao.qExport = DecItem("2");
  n.exporta.UFSaidaPais = QStringLiteral("SP");
  n.exporta.xLocExporta = QStringLiteral("PORTO DE SANTOS");

  TotalizarRef(n);
  PagamentoUnicoRef(n, TnfFormaPagamento::fpOutro, n.Total.ICMSTot.vNF);
  AssinaturaFicticiaRef(n);
  return n;
}

// Layout 3.10: liquefied gas mixed with natural gas (pMixGN) and petrol
// with CIDE and the pump's meter readings, its ICMS retained before.  No
// payment group (model 55 below 4.00) and no technical responsible.
inline TNFe NotaCombustivel310Ref() {
  TNFe n = teste_escritor_nfe::DocumentoBase();
  n.infNFe.SetVersao(3.10);
  n.Ide.nNF = 128;
  n.Ide.natOp = QStringLiteral("VENDA DE COMBUSTIVEL");
  n.pag.Clear();
  n.infRespTec = {};

  TDetCollectionItem& glp = ItemEsquema(n, "6656");
  glp.Prod.xProd = QStringLiteral("GLP P13");
  glp.Prod.NCM = QStringLiteral("27111910");
  ICMSEsquema(glp, TnfCSTIcms::cst00);
  TComb& gas = glp.Prod.comb;
  gas.cProdANP = 210203001;
  gas.pMixGN = DecItem("12.5");
  gas.UFcons = QStringLiteral("RJ");

  TDetCollectionItem& gasolina = ItemEsquema(n, "6656");
  gasolina.Prod.xProd = QStringLiteral("GASOLINA C COMUM");
  gasolina.Prod.NCM = QStringLiteral("27101259");
  gasolina.Prod.uCom = gasolina.Prod.uTrib = QStringLiteral("L");
  TICMS& retido = gasolina.Imposto.ICMS;
  retido.CST = TnfCSTIcms::cst60;
  retido.vBCSTRet = DecItem("100");
  retido.vICMSSTRet = DecItem("18");
  TComb& g = gasolina.Prod.comb;
  g.cProdANP = 320102001;
  g.CODIF = QStringLiteral("123456");
  g.qTemp = DecItem("2");
  g.UFcons = QStringLiteral("RJ");
  g.CIDE = {DecItem("2"), DecItem("0.1"), DecItem("0.2")};
  g.encerrante.nBico = 1;
  g.encerrante.nBomba = 2;
  g.encerrante.nTanque = 3;
  g.encerrante.vEncIni = DecItem("1000");
  g.encerrante.vEncFin = DecItem("1002");

  TotalizarRef(n);
  AssinaturaFicticiaRef(n);
  return n;
}

// ---- the list and how they are written ----

struct DocumentoReferencia {
  const char* nome;
  TNFe (*montar)();
  const char* arquivo;  // under nfe/model/tests/dados/
};

inline const std::vector<DocumentoReferencia>& DocumentosReferencia() {
  static const std::vector<DocumentoReferencia> lista = {
      {"um item", NotaUmItemRef, "nfe_referencia_um_item.xml"},
      {"regime normal", NotaRegimeNormalRef, "nfe_referencia_regime_normal.xml"},
      {"Simples Nacional", NotaSimplesNacionalRef, "nfe_referencia_simples_nacional.xml"},
      {"NFC-e com troco", NotaConsumidorTrocoRef, "nfce_referencia_troco.xml"},
      {"importacao", NotaImportacaoRef, "nfe_referencia_importacao.xml"},
      {"exportacao", NotaExportacaoRef, "nfe_referencia_exportacao.xml"},
      {"combustivel 3.10", NotaCombustivel310Ref, "nfe_referencia_combustivel_310.xml"},
  };
  return lista;
}

// The TXT rendering of the normal-regime document.
inline constexpr const char* kTxtRegimeNormalRef = "nfe_referencia_regime_normal.txt";

struct EscritaReferencia {
  QString xml;
  QString txt;
  QStringList alertas;
};

// The clock stopped on the documents' day (the foreign-trade numbers are
// checked against the current year) for the guard's span.
class DiaDosDocumentosRef {
public:
  DiaDosDocumentosRef() { Relogio::DefinirAgora([] { return QDateTime(QDate(2019, 5, 10), QTime(14, 30)); }); }
  ~DiaDosDocumentosRef() { Relogio::DefinirAgora({}); }
};

// Writes as the document list does, on the documents' day and with the
// offsets of the states whatever the computer's zone.
inline EscritaReferencia EscreverReferencia(TNFe& nfe, bool comTxt = false) {
  teste_escritor_nfe::FusoDosEstados fuso;
  DiaDosDocumentosRef dia;
  TNFeW w(nfe);
  w.Opcoes.GerarTXTSimultaneamente = comTxt;
  w.GerarXml();
  return {w.Gerador.ArquivoFormatoXML, w.Gerador.ArquivoFormatoTXT, w.Gerador.ListaDeAlertas};
}

}  // namespace documentos_referencia
