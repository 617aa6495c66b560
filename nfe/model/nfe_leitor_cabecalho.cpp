// The head of the document as the reader takes it: ide with its
// references, emit, avulsa, dest, the pick-up and delivery places and the
// parties allowed the XML.
#include "nfe/model/nfe_documento.h"
#include "nfe/model/nfe_leitor.h"
#include "nfe/model/nfe_leitor_campos.h"

using namespace nfe_leitor;

namespace {
// A code of 0 (missing or all zeros) is kept as -2, so that building the
// key again from this document refuses it instead of drawing a new one.
constexpr int kCodigoNumericoAusenteCab = -2;

// An address of the issuer or the recipient: Brazil when no country is
// given.
void LerEnderecoCab(TLeitor& l, TEnderecoNFe& e) {
  e.xLgr = Str(l, "xLgr");
  e.nro = Str(l, "nro");
  e.xCpl = Str(l, "xCpl");
  e.xBairro = Str(l, "xBairro");
  e.cMun = Int(l, "cMun");
  e.xMun = Str(l, "xMun");
  e.UF = Str(l, "UF");
  e.CEP = Int(l, "CEP");
  e.cPais = Int(l, "cPais");
  e.xPais = Str(l, "xPais");
  e.fone = Str(l, "fone");
  if (e.cPais == 0) e.cPais = 1058;
  if (e.xPais.isEmpty()) e.xPais = QStringLiteral("BRASIL");
}

// A pick-up or delivery place: no default country.
void LerLocalCab(TLeitor& l, TLocalNFe& local) {
  local.CNPJCPF = CNPJCPF(l);
  local.xNome = Str(l, "xNome");
  local.xLgr = Str(l, "xLgr");
  local.nro = Str(l, "nro");
  local.xCpl = Str(l, "xCpl");
  local.xBairro = Str(l, "xBairro");
  local.cMun = Int(l, "cMun");
  local.xMun = Str(l, "xMun");
  local.UF = Str(l, "UF");
  local.CEP = Int(l, "CEP");
  local.cPais = Int(l, "cPais");
  local.xPais = Str(l, "xPais");
  local.fone = Str(l, "fone");
  local.IE = Str(l, "IE");
  local.Email = Str(l, "email");
}

bool PreenchidoCab(const QString& bruto) { return !bruto.trimmed().isEmpty(); }
}  // namespace

void TNFeR::LerIde() {
  if (!Grupo(Leitor, 1, "ide")) return;
  const double versao = NFe.infNFe.Versao();
  TIde& ide = NFe.Ide;
  ide.cUF = Int(Leitor, "cUF");
  ide.cNF = Int(Leitor, "cNF");
  if (ide.cNF == 0) ide.cNF = kCodigoNumericoAusenteCab;
  ide.natOp = Str(Leitor, "natOp");
  ide.indPag = Enum(Leitor, StrToIndicadorPagamento, "indPag");
  ide.modelo = Int(Leitor, "mod");
  ide.serie = Int(Leitor, "serie");
  ide.nNF = Int(Leitor, "nNF");
  if (versao >= 3) {
    ide.dEmi = DataHora(Leitor, "dhEmi");
    ide.dSaiEnt = DataHora(Leitor, "dhSaiEnt");
  } else {
    ide.dEmi = Data(Leitor, "dEmi");
    ide.dSaiEnt = Data(Leitor, "dSaiEnt");
    ide.hSaiEnt = Hora(Leitor, "hSaiEnt");
  }
  ide.tpNF = Enum(Leitor, StrToTipoNFe, "tpNF");
  if (versao >= 3) ide.idDest = Enum(Leitor, StrToDestinoOperacao, "idDest");
  ide.cMunFG = Int(Leitor, "cMunFG");
  ide.tpImp = Enum(Leitor, StrToTipoImpressao, "tpImp");
  ide.tpEmis = Enum(Leitor, StrToTipoEmissao, "tpEmis");
  ide.cDV = Int(Leitor, "cDV");
  ide.tpAmb = Enum(Leitor, StrToTipoAmbiente, "tpAmb");
  ide.finNFe = Enum(Leitor, StrToFinalidadeNFe, "finNFe");
  if (versao >= 3) {
    ide.indFinal = Enum(Leitor, StrToConsumidorFinal, "indFinal");
    ide.indPres = Enum(Leitor, StrToPresencaComprador, "indPres");
  }
  ide.procEmi = Enum(Leitor, StrToProcessoEmissao, "procEmi");
  ide.verProc = Str(Leitor, "verProc");
  ide.dhCont = DataHora(Leitor, "dhCont");
  ide.xJust = Str(Leitor, "xJust");
  LerNFref();
}

void TNFeR::LerNFref() {
  TNFrefCollection& lista = NFe.Ide.NFref;
  lista.Clear();
  for (int i = 1; Grupo(Leitor, 2, "NFref", i); ++i) {
    TNFrefCollectionItem& r = lista.New();
    r.refNFe = Esp(Leitor, "refNFe");
    r.refCTe = Esp(Leitor, "refCTe");
    if (PreenchidoCab(Esp(Leitor, "refNF"))) {
      r.RefNF.cUF = Int(Leitor, "cUF");
      r.RefNF.AAMM = Esp(Leitor, "AAMM");
      r.RefNF.CNPJ = Esp(Leitor, "CNPJ");
      r.RefNF.modelo = Int(Leitor, "mod");
      r.RefNF.serie = Int(Leitor, "serie");
      r.RefNF.nNF = Int(Leitor, "nNF");
    }
    if (PreenchidoCab(Esp(Leitor, "refNFP"))) {
      r.RefNFP.cUF = Int(Leitor, "cUF");
      r.RefNFP.AAMM = Esp(Leitor, "AAMM");
      r.RefNFP.CNPJCPF = CNPJCPF(Leitor);
      r.RefNFP.IE = Esp(Leitor, "IE");
      r.RefNFP.modelo = CodigoNumerico(Leitor, "mod");
      r.RefNFP.serie = Int(Leitor, "serie");
      r.RefNFP.nNF = Int(Leitor, "nNF");
    }
    r.RefECF.modelo = Enum(Leitor, StrToECFModRef, "mod");
    r.RefECF.nECF = Str(Leitor, "nECF");
    r.RefECF.nCOO = Str(Leitor, "nCOO");
  }
}

void TNFeR::LerEmit() {
  if (Grupo(Leitor, 1, "emit")) {
    TEmit& e = NFe.Emit;
    e.CNPJCPF = CNPJCPF(Leitor);
    e.xNome = Str(Leitor, "xNome");
    e.xFant = Str(Leitor, "xFant");
    e.IE = Str(Leitor, "IE");
    e.IEST = Str(Leitor, "IEST");
    e.IM = Str(Leitor, "IM");
    e.CNAE = Str(Leitor, "CNAE");
    e.CRT = Enum(Leitor, StrToCRT, "CRT");
    if (Grupo(Leitor, 2, "enderEmit")) LerEnderecoCab(Leitor, e.EnderEmit);
  }
}

void TNFeR::LerAvulsa() {
  if (!Grupo(Leitor, 1, "avulsa")) return;
  TAvulsa& a = NFe.Avulsa;
  a.CNPJ = Str(Leitor, "CNPJ");
  a.xOrgao = Str(Leitor, "xOrgao");
  a.matr = Str(Leitor, "matr");
  a.xAgente = Str(Leitor, "xAgente");
  a.fone = Str(Leitor, "fone");
  a.UF = Str(Leitor, "UF");
  a.nDAR = Str(Leitor, "nDAR");
  a.dEmi = Data(Leitor, "dEmi");
  a.vDAR = Dec(Leitor, "vDAR");
  a.repEmi = Str(Leitor, "repEmi");
  a.dPag = Data(Leitor, "dPag");
}

void TNFeR::LerDest() {
  TDest& d = NFe.Dest;
  if (!Grupo(Leitor, 1, "dest")) {
    d.indIEDest = TnfindIEDest::inNaoContribuinte;
    return;
  }
  d.CNPJCPF = CNPJCPF(Leitor);
  d.xNome = Str(Leitor, "xNome");
  d.IE = Str(Leitor, "IE");
  d.ISUF = Str(Leitor, "ISUF");
  d.Email = Str(Leitor, "email");
  if (NFe.infNFe.Versao() >= 3) {
    d.idEstrangeiro = Str(Leitor, "idEstrangeiro");
    d.IM = Str(Leitor, "IM");
    d.indIEDest = Enum(Leitor, StrToIndIEDest, "indIEDest");
  }
  if (Grupo(Leitor, 2, "enderDest")) LerEnderecoCab(Leitor, d.EnderDest);
}

void TNFeR::LerLocais() {
  if (Grupo(Leitor, 1, "retirada")) LerLocalCab(Leitor, NFe.Retirada);
  if (Grupo(Leitor, 1, "entrega")) LerLocalCab(Leitor, NFe.Entrega);
}

void TNFeR::LerAutXML() {
  NFe.autXML.Clear();
  for (int i = 1; Grupo(Leitor, 1, "autXML", i); ++i) NFe.autXML.New().CNPJCPF = CNPJCPF(Leitor);
}
