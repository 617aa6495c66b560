// The item's taxes as the reader takes them: every ICMS field by name from
// the whole ICMS group (then the partition and repass refinement), IPI with
// its CST preset by the document's direction, II, PIS, COFINS, ISSQN, the
// interstate sharing and the returned IPI.
#include "nfe/model/nfe_documento.h"
#include "nfe/model/nfe_leitor.h"
#include "nfe/model/nfe_leitor_campos.h"

using namespace nfe_leitor;

namespace {
// The decimal fields of the ICMS groups, read by name whatever the variant.
struct CampoICMSLeitor {
  const char* tag;
  Decimal TICMS::*valor;
};
const CampoICMSLeitor kCamposICMSLeitor[] = {
    {"pRedBC", &TICMS::pRedBC},         {"vBC", &TICMS::vBC},
    {"pICMS", &TICMS::pICMS},           {"vICMSOp", &TICMS::vICMSOp},
    {"pDif", &TICMS::pDif},             {"vICMSDif", &TICMS::vICMSDif},
    {"vICMS", &TICMS::vICMS},           {"vBCFCP", &TICMS::vBCFCP},
    {"pFCP", &TICMS::pFCP},             {"vFCP", &TICMS::vFCP},
    {"pMVAST", &TICMS::pMVAST},         {"pRedBCST", &TICMS::pRedBCST},
    {"vBCST", &TICMS::vBCST},           {"pICMSST", &TICMS::pICMSST},
    {"vICMSST", &TICMS::vICMSST},       {"vBCFCPST", &TICMS::vBCFCPST},
    {"pFCPST", &TICMS::pFCPST},         {"vFCPST", &TICMS::vFCPST},
    {"pBCOp", &TICMS::pBCOp},           {"vBCSTRet", &TICMS::vBCSTRet},
    {"vICMSSTRet", &TICMS::vICMSSTRet}, {"vICMSDeson", &TICMS::vICMSDeson},
    {"vBCFCPSTRet", &TICMS::vBCFCPSTRet}, {"pFCPSTRet", &TICMS::pFCPSTRet},
    {"vFCPSTRet", &TICMS::vFCPSTRet},   {"pST", &TICMS::pST},
    {"pCredSN", &TICMS::pCredSN},       {"vCredICMSSN", &TICMS::vCredICMSSN},
    {"vBCSTDest", &TICMS::vBCSTDest},   {"vICMSSTDest", &TICMS::vICMSSTDest},
    {"pRedBCEfet", &TICMS::pRedBCEfet}, {"vBCEfet", &TICMS::vBCEfet},
    {"pICMSEfet", &TICMS::pICMSEfet},   {"vICMSEfet", &TICMS::vICMSEfet},
    {"vICMSSubstituto", &TICMS::vICMSSubstituto},
};

// The partition groups carry the plain codes 10 and 90, the repass group
// 41 and 60; their own values tell them apart.
TnfCSTIcms RefinarCSTLeitor(TnfCSTIcms cst, bool particao, bool repasse) {
  using C = TnfCSTIcms;
  if (particao) return cst == C::cst10 ? C::cstPart10 : cst == C::cst90 ? C::cstPart90 : cst;
  if (repasse) return cst == C::cst41 ? C::cstRep41 : cst == C::cst60 ? C::cstRep60 : cst;
  return cst;
}
}  // namespace

void TNFeR::LerImposto(TDetCollectionItem& det) {
  if (!Grupo(Leitor, 2, "imposto")) return;
  TImposto& imposto = det.Imposto;
  imposto.vTotTrib = Dec(Leitor, "vTotTrib");
  LerICMS(imposto);
  if (Grupo(Leitor, 3, "ICMSUFDest")) {
    TICMSUFDest& u = imposto.ICMSUFDest;
    u.vBCUFDest = Dec(Leitor, "vBCUFDest");
    u.vBCFCPUFDest = Dec(Leitor, "vBCFCPUFDest");
    u.pFCPUFDest = Dec(Leitor, "pFCPUFDest");
    u.pICMSUFDest = Dec(Leitor, "pICMSUFDest");
    u.pICMSInter = Dec(Leitor, "pICMSInter");
    u.pICMSInterPart = Dec(Leitor, "pICMSInterPart");
    u.vFCPUFDest = Dec(Leitor, "vFCPUFDest");
    u.vICMSUFDest = Dec(Leitor, "vICMSUFDest");
    u.vICMSUFRemet = Dec(Leitor, "vICMSUFRemet");
  }
  LerIPI(imposto);
  if (Grupo(Leitor, 3, "II"))
    imposto.II = {Dec(Leitor, "vBC"), Dec(Leitor, "vDespAdu"), Dec(Leitor, "vII"), Dec(Leitor, "vIOF")};
  LerContribuicoes(imposto);
  LerISSQN(imposto);
}

void TNFeR::LerICMS(TImposto& imposto) {
  if (!Grupo(Leitor, 3, "ICMS")) return;
  TICMS& i = imposto.ICMS;
  i.orig = Enum(Leitor, StrToOrigemMercadoria, "orig");
  i.CST = Enum(Leitor, StrToCSTIcms, "CST");
  i.CSOSN = EnumNumerico(Leitor, StrToCSOSNIcms, "CSOSN");
  i.modBC = Enum(Leitor, StrToDeterminacaoBaseIcms, "modBC");
  i.modBCST = Enum(Leitor, StrToDeterminacaoBaseIcmsST, "modBCST");
  i.motDesICMS = Enum(Leitor, StrToMotivoDesoneracaoICMS, "motDesICMS");
  i.UFST = Str(Leitor, "UFST");
  for (const CampoICMSLeitor& c : kCamposICMSLeitor) i.*(c.valor) = Dec(Leitor, c.tag);
  const bool particao = Grupo(Leitor, 4, "ICMSPart");
  const bool repasse = !particao && Grupo(Leitor, 4, "ICMSST");
  i.CST = RefinarCSTLeitor(i.CST, particao, repasse);
}

void TNFeR::LerIPI(TImposto& imposto) {
  if (!Grupo(Leitor, 3, "IPI")) return;
  TIPI& ipi = imposto.IPI;
  ipi.clEnq = Str(Leitor, "clEnq");
  ipi.CNPJProd = Str(Leitor, "CNPJProd");
  ipi.cSelo = Str(Leitor, "cSelo");
  ipi.qSelo = Int(Leitor, "qSelo");
  ipi.cEnq = Str(Leitor, "cEnq");
  if (NFe.Ide.tpNF == TnfTipoNFe::tnEntrada) ipi.CST = TnfCstIpi::ipi53;
  if (NFe.Ide.tpNF == TnfTipoNFe::tnSaida) ipi.CST = TnfCstIpi::ipi03;
  if (Grupo(Leitor, 3, "IPITrib")) {
    ipi.CST = Enum(Leitor, StrToCstIpi, "CST");
    ipi.vBC = Dec(Leitor, "vBC");
    ipi.qUnid = Dec(Leitor, "qUnid");
    ipi.vUnid = Dec(Leitor, "vUnid");
    ipi.pIPI = Dec(Leitor, "pIPI");
    ipi.vIPI = Dec(Leitor, "vIPI");
  }
  if (Grupo(Leitor, 3, "IPINT")) ipi.CST = Enum(Leitor, StrToCstIpi, "CST");
}

void TNFeR::LerContribuicoes(TImposto& imposto) {
  if (Grupo(Leitor, 3, "PIS")) {
    TPIS& p = imposto.PIS;
    p.CST = Enum(Leitor, StrToCstPis, "CST");
    p.vBC = Dec(Leitor, "vBC");
    p.pPIS = Dec(Leitor, "pPIS");
    p.vPIS = Dec(Leitor, "vPIS");
    p.qBCProd = Dec(Leitor, "qBCProd");
    p.vAliqProd = Dec(Leitor, "vAliqProd");
  }
  if (Grupo(Leitor, 3, "PISST"))
    imposto.PISST = {Dec(Leitor, "vBC"), Dec(Leitor, "pPIS"), Dec(Leitor, "qBCProd"), Dec(Leitor, "vAliqProd"),
                     Dec(Leitor, "vPIS")};
  if (Grupo(Leitor, 3, "COFINS")) {
    TCOFINS& c = imposto.COFINS;
    c.CST = Enum(Leitor, StrToCstCofins, "CST");
    c.vBC = Dec(Leitor, "vBC");
    c.pCOFINS = Dec(Leitor, "pCOFINS");
    c.qBCProd = Dec(Leitor, "qBCProd");
    c.vAliqProd = Dec(Leitor, "vAliqProd");
    c.vCOFINS = Dec(Leitor, "vCOFINS");
  }
  if (Grupo(Leitor, 3, "COFINSST"))
    imposto.COFINSST = {Dec(Leitor, "vBC"), Dec(Leitor, "pCOFINS"), Dec(Leitor, "qBCProd"), Dec(Leitor, "vAliqProd"),
                        Dec(Leitor, "vCOFINS")};
}

void TNFeR::LerISSQN(TImposto& imposto) {
  if (!Grupo(Leitor, 3, "ISSQN")) return;
  TISSQN& s = imposto.ISSQN;
  s.vBC = Dec(Leitor, "vBC");
  s.vAliq = Dec(Leitor, "vAliq");
  s.vISSQN = Dec(Leitor, "vISSQN");
  s.cMunFG = Int(Leitor, "cMunFG");
  s.cListServ = Str(Leitor, "cListServ");
  s.cSitTrib = Enum(Leitor, StrToISSQNcSitTrib, "cSitTrib");
  s.vDeducao = Dec(Leitor, "vDeducao");
  s.vOutro = Dec(Leitor, "vOutro");
  s.vDescIncond = Dec(Leitor, "vDescIncond");
  s.vDescCond = Dec(Leitor, "vDescCond");
  s.vISSRet = Dec(Leitor, "vISSRet");
  s.indISS = Enum(Leitor, StrToIndISS, "indISS");
  s.cServico = Str(Leitor, "cServico");
  s.cMun = Int(Leitor, "cMun");
  s.cPais = Int(Leitor, "cPais");
  s.nProcesso = Str(Leitor, "nProcesso");
  s.indIncentivo = Enum(Leitor, StrToIndIncentivo, "indIncentivo");
}

void TNFeR::LerImpostoDevol(TDetCollectionItem& det) {
  if (!Grupo(Leitor, 2, "impostoDevol")) return;
  det.pDevol = Dec(Leitor, "pDevol");
  if (Grupo(Leitor, 3, "IPI")) det.vIPIDevol = Dec(Leitor, "vIPIDevol");
}
