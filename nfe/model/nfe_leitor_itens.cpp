// The items as the reader takes them: the item section is cut out of the
// document, each det is read on its own as the tag reader's whole text, and
// the product with its special groups is read from it.
#include "foundation/erros.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/model/nfe_leitor.h"
#include "nfe/model/nfe_leitor_campos.h"
#include "nfe/model/valor_campo.h"

using namespace nfe_leitor;

namespace {
const QString kInicioItemLeitor = QStringLiteral("<det nItem=");
const QString kFimItemLeitor = QStringLiteral("</det>");

// The text from the first item up to the totals, without its CR LF pairs;
// empty when there are no items or no totals after them.
QString SecaoItensLeitor(const QString& texto) {
  const qsizetype inicio = texto.indexOf(kInicioItemLeitor);
  if (inicio < 0) return {};
  const qsizetype total = texto.indexOf(QStringLiteral("<total"), inicio);
  if (total < 0) return {};
  return texto.mid(inicio, total - inicio).remove(QStringLiteral("\r\n"));
}

// The nItem attribute's text between the document's quotes; an unquoted or
// unterminated value is the empty text, which is no number.
int NumeroItemLeitor(const QString& item, QChar aspas) {
  const qsizetype abre = item.indexOf(aspas, kInicioItemLeitor.size());
  const qsizetype fecha = abre < 0 ? -1 : item.indexOf(aspas, abre + 1);
  const QString texto = fecha < 0 ? QString() : item.mid(abre + 1, fecha - abre - 1);
  return static_cast<int>(TextoParaInteiroEstrito(texto));
}

// Puts the whole document back as the tag reader's text however the items
// end.
class RestaurarArquivoLeitor {
public:
  RestaurarArquivoLeitor(TLeitor& l) : l_(l), texto_(l.Arquivo) {}
  ~RestaurarArquivoLeitor() { l_.Arquivo = texto_; }
  const QString& Texto() const { return texto_; }

private:
  TLeitor& l_;
  QString texto_;
};
}  // namespace

void TNFeR::LerItens() {
  NFe.Det.Clear();
  RestaurarArquivoLeitor documento(Leitor);
  const QString secao = SecaoItensLeitor(documento.Texto());
  int posicao = 0;
  for (qsizetype de = secao.indexOf(kInicioItemLeitor); de >= 0; de = secao.indexOf(kInicioItemLeitor, de)) {
    const qsizetype fim = secao.indexOf(kFimItemLeitor, de);
    if (fim < 0) break;  // a cut item: nothing more to read
    const QString item = secao.mid(de, fim + kFimItemLeitor.size() - de);
    de = fim + kFimItemLeitor.size();
    const int nItem = NumeroItemLeitor(item, FAspas);
    Leitor.Arquivo = item;
    LerItem(++posicao, nItem);
  }
}

// An item whose det tag is not found as its number is written ("01") stays
// empty: the levels below would still hold the previous item.
void TNFeR::LerItem(int posicao, int nItem) {
  TDetCollectionItem& det = NFe.Det.New();
  det.Prod.nItem = posicao;
  const QString inicio = QStringLiteral("det nItem=") + FAspas + QString::number(nItem) + FAspas;
  if (Leitor.rExtrai(1, inicio, QStringLiteral("det")).isEmpty()) return;
  det.infAdProd = Str(Leitor, "infAdProd");
  if (Grupo(Leitor, 2, "prod")) LerProd(det.Prod);
  LerImposto(det);
  LerImpostoDevol(det);
}

void TNFeR::LerProd(TProd& p) {
  p.cProd = Str(Leitor, "cProd");
  p.cEAN = Str(Leitor, "cEAN");
  p.xProd = Str(Leitor, "xProd");
  p.NCM = Str(Leitor, "NCM");
  p.CEST = Str(Leitor, "CEST");
  p.EXTIPI = Str(Leitor, "EXTIPI");
  p.SetCFOP(Esp(Leitor, "CFOP"));
  p.uCom = Str(Leitor, "uCom");
  p.qCom = Dec(Leitor, "qCom");
  p.vUnCom = Real(Leitor, "vUnCom");
  p.vProd = Dec(Leitor, "vProd");
  p.cEANTrib = Str(Leitor, "cEANTrib");
  p.uTrib = Str(Leitor, "uTrib");
  p.qTrib = Dec(Leitor, "qTrib");
  p.vUnTrib = Real(Leitor, "vUnTrib");
  p.vFrete = Dec(Leitor, "vFrete");
  p.vSeg = Dec(Leitor, "vSeg");
  p.vDesc = Dec(Leitor, "vDesc");
  p.vOutro = Dec(Leitor, "vOutro");
  p.IndTot = EnumNumerico(Leitor, StrToIndicadorTotal, "indTot");
  p.xPed = Str(Leitor, "xPed");
  p.nItemPed = Str(Leitor, "nItemPed");
  p.nRECOPI = Str(Leitor, "nRECOPI");
  p.nFCI = Str(Leitor, "nFCI");
  if (NFe.infNFe.Versao() >= 4) {
    p.indEscala = Enum(Leitor, StrToIndEscala, "indEscala");
    p.CNPJFab = Str(Leitor, "CNPJFab");
    p.cBenef = Str(Leitor, "cBenef");
  }
  LerNVE(p);
  LerDI(p);
  LerDetExport(p);
  LerRastro(p);
  LerVeicProd(p);
  LerMed(p);
  LerArma(p);
  LerComb(p);
}

void TNFeR::LerNVE(TProd& p) {
  p.NVE.Clear();
  for (int i = 1; Grupo(Leitor, 3, "NVE", i); ++i) p.NVE.New().NVE = Str(Leitor, "NVE");
}

void TNFeR::LerDI(TProd& p) {
  p.DI.Clear();
  for (int i = 1; Grupo(Leitor, 3, "DI", i); ++i) {
    TDICollectionItem& di = p.DI.New();
    di.nDi = Str(Leitor, "nDI");
    di.dDi = Data(Leitor, "dDI");
    di.xLocDesemb = Str(Leitor, "xLocDesemb");
    di.UFDesemb = Str(Leitor, "UFDesemb");
    di.dDesemb = Data(Leitor, "dDesemb");
    di.tpViaTransp = EnumNumerico(Leitor, StrToTipoViaTransp, "tpViaTransp");
    di.vAFRMM = Dec(Leitor, "vAFRMM");
    di.tpIntermedio = EnumNumerico(Leitor, StrToTipoIntermedio, "tpIntermedio");
    di.CNPJ = CNPJCPF(Leitor);
    di.UFTerceiro = Str(Leitor, "UFTerceiro");
    di.cExportador = Str(Leitor, "cExportador");
    for (int j = 1; Grupo(Leitor, 4, "adi", j); ++j) {
      TAdiCollectionItem& adi = di.adi.New();
      adi.nAdicao = Int(Leitor, "nAdicao");
      adi.nSeqAdi = Int(Leitor, "nSeqAdic");
      adi.cFabricante = Str(Leitor, "cFabricante");
      adi.vDescDI = Dec(Leitor, "vDescDI");
      adi.nDraw = Str(Leitor, "nDraw");
    }
  }
}

void TNFeR::LerDetExport(TProd& p) {
  p.detExport.Clear();
  for (int i = 1; Grupo(Leitor, 3, "detExport", i); ++i) {
    TdetExportCollectionItem& e = p.detExport.New();
    e.nDraw = Str(Leitor, "nDraw");
    Grupo(Leitor, 4, "exportInd");  // absent: the three read empty and 0
    e.nRE = Str(Leitor, "nRE");
    e.chNFe = Str(Leitor, "chNFe");
    e.qExport = Dec(Leitor, "qExport");
  }
}

void TNFeR::LerRastro(TProd& p) {
  p.rastro.Clear();
  for (int i = 1; Grupo(Leitor, 3, "rastro", i); ++i) {
    TRastroCollectionItem& r = p.rastro.New();
    r.nLote = Str(Leitor, "nLote");
    r.qLote = Dec(Leitor, "qLote");
    r.dFab = Data(Leitor, "dFab");
    r.dVal = Data(Leitor, "dVal");
    r.cAgreg = Str(Leitor, "cAgreg");
  }
}

void TNFeR::LerVeicProd(TProd& p) {
  if (!Grupo(Leitor, 3, "veicProd")) return;
  TveicProd& v = p.veicProd;
  v.tpOP = Enum(Leitor, StrToTipoOperacao, "tpOp");
  v.chassi = Str(Leitor, "chassi");
  v.cCor = Str(Leitor, "cCor");
  v.xCor = Str(Leitor, "xCor");
  v.pot = Str(Leitor, "pot");
  v.Cilin = Str(Leitor, "cilin");
  v.pesoL = Str(Leitor, "pesoL");
  v.pesoB = Str(Leitor, "pesoB");
  v.nSerie = Str(Leitor, "nSerie");
  v.tpComb = Str(Leitor, "tpComb");
  v.nMotor = Str(Leitor, "nMotor");
  v.CMT = Str(Leitor, "CMT");
  v.dist = Str(Leitor, "dist");
  v.anoMod = Int(Leitor, "anoMod");
  v.anoFab = Int(Leitor, "anoFab");
  v.tpPint = Str(Leitor, "tpPint");
  v.tpVeic = Int(Leitor, "tpVeic");
  v.espVeic = Int(Leitor, "espVeic");
  v.VIN = Str(Leitor, "VIN");
  v.condVeic = Enum(Leitor, StrToCondicaoVeiculo, "condVeic");
  v.cMod = Str(Leitor, "cMod");
  v.cCorDENATRAN = Str(Leitor, "cCorDENATRAN");
  v.lota = Int(Leitor, "lota");
  v.tpRest = Int(Leitor, "tpRest");
}

void TNFeR::LerMed(TProd& p) {
  p.med.Clear();
  for (int i = 1; Grupo(Leitor, 3, "med", i); ++i) {
    TmedCollectionItem& m = p.med.New();
    m.cProdANVISA = Str(Leitor, "cProdANVISA");
    m.xMotivoIsencao = Str(Leitor, "xMotivoIsencao");
    m.nLote = Str(Leitor, "nLote");
    m.qLote = Dec(Leitor, "qLote");
    m.dFab = Data(Leitor, "dFab");
    m.dVal = Data(Leitor, "dVal");
    m.vPMC = Dec(Leitor, "vPMC");
  }
}

void TNFeR::LerArma(TProd& p) {
  p.arma.Clear();
  for (int i = 1; Grupo(Leitor, 3, "arma", i); ++i) {
    TarmaCollectionItem& a = p.arma.New();
    a.tpArma = Enum(Leitor, StrToTipoArma, "tpArma");
    a.nSerie = Str(Leitor, "nSerie");
    a.nCano = Str(Leitor, "nCano");
    a.descr = Str(Leitor, "descr");
  }
}

// The natural-gas percentage is written as pMixGN; older files name it
// qMixGN, which is read when pMixGN is absent.
void TNFeR::LerComb(TProd& p) {
  if (!Grupo(Leitor, 3, "comb")) return;
  TComb& c = p.comb;
  c.cProdANP = Int(Leitor, "cProdANP");
  c.pMixGN = Esp(Leitor, "pMixGN").isEmpty() ? Dec(Leitor, "qMixGN") : Dec(Leitor, "pMixGN");
  c.descANP = Str(Leitor, "descANP");
  c.pGLP = Dec(Leitor, "pGLP");
  c.pGNn = Dec(Leitor, "pGNn");
  c.pGNi = Dec(Leitor, "pGNi");
  c.vPart = Dec(Leitor, "vPart");
  c.CODIF = Esp(Leitor, "CODIF");
  c.qTemp = Dec(Leitor, "qTemp");
  c.UFcons = Str(Leitor, "UFCons");
  c.ICMSCons.UFcons = c.UFcons;
  if (Grupo(Leitor, 4, "CIDE")) c.CIDE = {Dec(Leitor, "qBCProd"), Dec(Leitor, "vAliqProd"), Dec(Leitor, "vCIDE")};
  if (Grupo(Leitor, 4, "encerrante")) {
    Tencerrante& e = c.encerrante;
    e.nBico = Int(Leitor, "nBico");
    e.nBomba = Int(Leitor, "nBomba");
    e.nTanque = Int(Leitor, "nTanque");
    e.vEncIni = Dec(Leitor, "vEncIni");
    e.vEncFin = Dec(Leitor, "vEncFin");
  }
  if (Grupo(Leitor, 4, "ICMSComb"))
    c.ICMS = {Dec(Leitor, "vBCICMS"), Dec(Leitor, "vICMS"), Dec(Leitor, "vBCICMSST"), Dec(Leitor, "vICMSST")};
  if (Grupo(Leitor, 4, "ICMSInter")) c.ICMSInter = {Dec(Leitor, "vBCICMSSTDest"), Dec(Leitor, "vICMSSTDest")};
  if (Grupo(Leitor, 4, "ICMSCons"))
    c.ICMSCons = {Dec(Leitor, "vBCICMSSTCons"), Dec(Leitor, "vICMSSTCons"), Str(Leitor, "UFCons")};
}
