// The export of the document INI: the sections in the format's order, each
// written when its condition holds.  The model is only read.
#include "nfe/model/chave_acesso.h"
#include "nfe/model/excecao_dfe.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/services/nfe_ini.h"
#include "nfe/services/nfe_ini_partes.h"
#include "nfe/services/nfe_ini_valores.h"

namespace {
using Escrita = SecaoIniEscrita;

Escrita SecaoEscrita(IniSaidaNFe& ini, const char* nome, std::initializer_list<int> numeros = {}) {
  return Escrita(ini, SecaoNumeradaIniNFe(QString::fromLatin1(nome), numeros));
}

void EscreverIdeIni(IniSaidaNFe& ini, const TNFe& nfe) {
  Escrita i = SecaoEscrita(ini, "infNFe");
  i.Texto("ID", nfe.infNFe.ID);
  i.Numero("Versao", nfe.infNFe.Versao());
  const TIde& ide = nfe.Ide;
  Escrita s = SecaoEscrita(ini, "Identificacao");
  s.Inteiro("cUF", ide.cUF);
  s.Inteiro("Codigo", ide.cNF);
  s.Texto("natOp", ide.natOp);
  s.Texto("indPag", IndicadorPagamentoToStr(ide.indPag));
  s.Inteiro("Modelo", ide.modelo);
  s.Inteiro("Serie", ide.serie);
  s.Inteiro("nNF", ide.nNF);
  s.DataHora("dEmi", ide.dEmi);
  s.DataHora("dSaiEnt", ide.dSaiEnt);
  s.Texto("tpNF", TipoNFeToStr(ide.tpNF));
  s.Texto("idDest", DestinoOperacaoToStr(ide.idDest));
  s.Inteiro("cMunFG", ide.cMunFG);
  s.Texto("tpAmb", TipoAmbienteToStr(ide.tpAmb));
  s.Texto("tpImp", TipoImpressaoToStr(ide.tpImp));
  s.Texto("tpemis", TipoEmissaoToStr(ide.tpEmis));
  s.Texto("finNFe", FinalidadeNFeToStr(ide.finNFe));
  s.Texto("indFinal", ConsumidorFinalToStr(ide.indFinal));
  s.Texto("indPres", PresencaCompradorToStr(ide.indPres));
  s.Texto("procEmi", ProcessoEmissaoToStr(ide.procEmi));
  s.Texto("verProc", ide.verProc);
  s.Data("dhCont", ide.dhCont);
  s.Texto("xJust", ide.xJust);
}

// The first filled part decides the type; a member without one writes
// nothing, so its number is missing from the text.
void EscreverReferenciaIni(IniSaidaNFe& ini, const TNFrefCollectionItem& r, int n) {
  Escrita s = SecaoEscrita(ini, "NFRef", {n});
  if (!r.refNFe.trimmed().isEmpty()) {
    s.Texto("Tipo", QStringLiteral("NFe"));
    s.Texto("refNFe", r.refNFe);
  } else if (!r.RefNF.CNPJ.trimmed().isEmpty()) {
    s.Texto("Tipo", QStringLiteral("NF"));
    s.Inteiro("cUF", r.RefNF.cUF);
    s.Texto("AAMM", r.RefNF.AAMM);
    s.Texto("CNPJ", r.RefNF.CNPJ);
    s.Inteiro("Modelo", r.RefNF.modelo);
    s.Inteiro("Serie", r.RefNF.serie);
    s.Inteiro("nNF", r.RefNF.nNF);
  } else if (!r.RefNFP.CNPJCPF.trimmed().isEmpty()) {
    s.Texto("Tipo", QStringLiteral("NFP"));
    s.Inteiro("cUF", r.RefNFP.cUF);
    s.Texto("AAMM", r.RefNFP.AAMM);
    s.Texto("CNPJ", r.RefNFP.CNPJCPF);
    s.Texto("IE", r.RefNFP.IE);
    s.Texto("Modelo", r.RefNFP.modelo);
    s.Inteiro("Serie", r.RefNFP.serie);
    s.Inteiro("nNF", r.RefNFP.nNF);
  } else if (!r.refCTe.trimmed().isEmpty()) {
    s.Texto("Tipo", QStringLiteral("CTe"));
    s.Texto("refCTe", r.refCTe);
  } else if (!r.RefECF.nCOO.trimmed().isEmpty()) {
    s.Texto("Tipo", QStringLiteral("ECF"));
    s.Texto("modelo", ECFModRefToStr(r.RefECF.modelo));
    s.Texto("nECF", r.RefECF.nECF);
    s.Texto("nCOO", r.RefECF.nCOO);
  }
}

// The street-to-state keys that addresses and places share.
template <class Endereco>
void EscreverLogradouroIni(Escrita& s, const Endereco& e) {
  s.Texto("xLgr", e.xLgr);
  s.Texto("nro", e.nro);
  s.Texto("xCpl", e.xCpl);
  s.Texto("xBairro", e.xBairro);
  s.Inteiro("cMun", e.cMun);
  s.Texto("xMun", e.xMun);
  s.Texto("UF", e.UF);
}

void EscreverEnderecoIni(Escrita& s, const TEnderecoNFe& e) {
  EscreverLogradouroIni(s, e);
  s.Inteiro("CEP", e.CEP);
  s.Inteiro("cPais", e.cPais);
  s.Texto("xPais", e.xPais);
  s.Texto("Fone", e.fone);
}

void EscreverEmitenteIni(IniSaidaNFe& ini, const TNFe& nfe) {
  const TEmit& e = nfe.Emit;
  Escrita s = SecaoEscrita(ini, "Emitente");
  s.Texto("CNPJCPF", e.CNPJCPF);
  s.Texto("xNome", e.xNome);
  s.Texto("xFant", e.xFant);
  s.Texto("IE", e.IE);
  s.Texto("IEST", e.IEST);
  s.Texto("IM", e.IM);
  s.Texto("CNAE", e.CNAE);
  s.Texto("CRT", CRTToStr(e.CRT));
  EscreverEnderecoIni(s, e.EnderEmit);
  const TAvulsa& a = nfe.Avulsa;
  if (a.CNPJ.isEmpty()) return;
  Escrita v = SecaoEscrita(ini, "Avulsa");
  v.Texto("CNPJ", a.CNPJ);
  v.Texto("xOrgao", a.xOrgao);
  v.Texto("matr", a.matr);
  v.Texto("xAgente", a.xAgente);
  v.Texto("fone", a.fone);
  v.Texto("UF", a.UF);
  v.Texto("nDAR", a.nDAR);
  v.Data("dEmi", a.dEmi);
  v.Numero("vDAR", a.vDAR);
  v.Texto("repEmi", a.repEmi);
  v.Data("dPag", a.dPag);
}

void EscreverLocalIni(IniSaidaNFe& ini, const char* nome, const TLocalNFe& l) {
  if (l.CNPJCPF.isEmpty()) return;
  Escrita s = SecaoEscrita(ini, nome);
  s.Texto("CNPJCPF", l.CNPJCPF);
  EscreverLogradouroIni(s, l);
}

void EscreverDestinatarioIni(IniSaidaNFe& ini, const TNFe& nfe) {
  const TDest& d = nfe.Dest;
  Escrita s = SecaoEscrita(ini, "Destinatario");
  if (!d.idEstrangeiro.isEmpty()) s.Texto("idEstrangeiro", d.idEstrangeiro);
  s.Texto("CNPJCPF", d.CNPJCPF);
  s.Texto("xNome", d.xNome);
  s.Texto("indIEDest", IndIEDestToStr(d.indIEDest));
  s.Texto("IE", d.IE);
  s.Texto("ISUF", d.ISUF);
  s.Texto("IM", d.IM);
  s.Texto("Email", d.Email);
  EscreverEnderecoIni(s, d.EnderDest);
  EscreverLocalIni(ini, "Retirada", nfe.Retirada);
  EscreverLocalIni(ini, "Entrega", nfe.Entrega);
}

void EscreverTotaisIni(IniSaidaNFe& ini, const TNFe& nfe) {
  const TICMSTot& t = nfe.Total.ICMSTot;
  Escrita s = SecaoEscrita(ini, "Total");
  using Campo = std::pair<const char*, Decimal TICMSTot::*>;
  static const Campo campos[] = {
      {"vBC", &TICMSTot::vBC},           {"vICMS", &TICMSTot::vICMS},         {"vICMSDeson", &TICMSTot::vICMSDeson},
      {"vFCP", &TICMSTot::vFCP},         {"vICMSUFDest", &TICMSTot::vICMSUFDest},
      {"vICMSUFRemet", &TICMSTot::vICMSUFRemet}, {"vFCPUFDest", &TICMSTot::vFCPUFDest},
      {"vBCST", &TICMSTot::vBCST},       {"vST", &TICMSTot::vST},             {"vFCPST", &TICMSTot::vFCPST},
      {"vFCPSTRet", &TICMSTot::vFCPSTRet}, {"vProd", &TICMSTot::vProd},       {"vFrete", &TICMSTot::vFrete},
      {"vSeg", &TICMSTot::vSeg},         {"vDesc", &TICMSTot::vDesc},         {"vII", &TICMSTot::vII},
      {"vIPI", &TICMSTot::vIPI},         {"vIPIDevol", &TICMSTot::vIPIDevol}, {"vPIS", &TICMSTot::vPIS},
      {"vCOFINS", &TICMSTot::vCOFINS},   {"vOutro", &TICMSTot::vOutro},       {"vNF", &TICMSTot::vNF},
      {"vTotTrib", &TICMSTot::vTotTrib}};
  for (const auto& [chave, campo] : campos) s.Numero(chave, t.*campo);

  const TISSQNtot& q = nfe.Total.ISSQNtot;
  Escrita iss = SecaoEscrita(ini, "ISSQNtot");
  iss.Numero("vServ", q.vServ);
  iss.Numero("vBC", q.vBC);
  iss.Numero("vISS", q.vISS);
  iss.Numero("vPIS", q.vPIS);
  iss.Numero("vCOFINS", q.vCOFINS);
  iss.DataHora("dCompet", q.dCompet);
  iss.Numero("vDeducao", q.vDeducao);
  iss.Numero("vOutro", q.vOutro);
  iss.Numero("vDescIncond", q.vDescIncond);
  iss.Numero("vDescCond", q.vDescCond);
  iss.Numero("vISSRet", q.vISSRet);
  iss.Texto("cRegTrib", RegTribISSQNToStr(q.cRegTrib));

  const TretTrib& r = nfe.Total.retTrib;
  Escrita ret = SecaoEscrita(ini, "retTrib");
  ret.Numero("vRetPIS", r.vRetPIS);
  ret.Numero("vRetCOFINS", r.vRetCOFINS);
  ret.Numero("vRetCSLL", r.vRetCSLL);
  ret.Numero("vBCIRRF", r.vBCIRRF);
  ret.Numero("vIRRF", r.vIRRF);
  ret.Numero("vBCRetPrev", r.vBCRetPrev);
  ret.Numero("vRetPrev", r.vRetPrev);
}

void EscreverTransporteIni(IniSaidaNFe& ini, const TNFe& nfe) {
  const TTransp& t = nfe.Transp;
  Escrita s = SecaoEscrita(ini, "Transportador");
  s.Texto("modFrete", ModalidadeFreteToStr(t.modFrete));
  s.Texto("CNPJCPF", t.Transporta.CNPJCPF);
  s.Texto("xNome", t.Transporta.xNome);
  s.Texto("IE", t.Transporta.IE);
  s.Texto("xEnder", t.Transporta.xEnder);
  s.Texto("xMun", t.Transporta.xMun);
  s.Texto("UF", t.Transporta.UF);
  s.Numero("vServ", t.retTransp.vServ);
  s.Numero("vBCRet", t.retTransp.vBCRet);
  s.Numero("pICMSRet", t.retTransp.pICMSRet);
  s.Numero("vICMSRet", t.retTransp.vICMSRet);
  s.Texto("CFOP", t.retTransp.CFOP);
  s.Inteiro("cMunFG", t.retTransp.cMunFG);
  s.Texto("Placa", t.veicTransp.placa);
  s.Texto("UFPlaca", t.veicTransp.UF);
  s.Texto("RNTC", t.veicTransp.RNTC);
  s.Texto("vagao", t.vagao);
  s.Texto("balsa", t.balsa);
  for (int n = 1; n <= t.Reboque.Count(); ++n) {
    const TreboqueCollectionItem& r = t.Reboque.Items(n - 1);
    Escrita b = SecaoEscrita(ini, "Reboque", {n});
    b.Texto("placa", r.placa);
    b.Texto("UF", r.UF);
    b.Texto("RNTC", r.RNTC);
  }
  for (int n = 1; n <= t.Vol.Count(); ++n) {
    const TVolCollectionItem& v = t.Vol.Items(n - 1);
    Escrita s2 = SecaoEscrita(ini, "Volume", {n});
    s2.Inteiro("qVol", v.qVol);
    s2.Texto("esp", v.esp);
    s2.Texto("marca", v.marca);
    s2.Texto("nVol", v.nVol);
    s2.Numero("pesoL", v.pesoL);
    s2.Numero("pesoB", v.pesoB);
    for (int k = 1; k <= v.Lacres.Count(); ++k)
      SecaoEscrita(ini, "Lacre", {n, k}).Texto("nLacre", v.Lacres.Items(k - 1).nLacre);
  }
}

void EscreverCobrancaPagamentoIni(IniSaidaNFe& ini, const TNFe& nfe) {
  const TFat& f = nfe.Cobr.Fat;
  Escrita s = SecaoEscrita(ini, "Fatura");
  s.Texto("nFat", f.nFat);
  s.Numero("vOrig", f.vOrig);
  s.Numero("vDesc", f.vDesc);
  s.Numero("vLiq", f.vLiq);
  for (int n = 1; n <= nfe.Cobr.Dup.Count(); ++n) {
    const TDupCollectionItem& d = nfe.Cobr.Dup.Items(n - 1);
    Escrita u = SecaoEscrita(ini, "Duplicata", {n});
    u.Texto("nDup", d.nDup);
    u.Data("dVenc", d.dVenc);
    u.Numero("vDup", d.vDup);
  }
  for (int n = 1; n <= nfe.pag.Count(); ++n) {
    const TpagCollectionItem& p = nfe.pag.Items(n - 1);
    Escrita g = SecaoEscrita(ini, "pag", {n});
    g.Texto("tPag", FormaPagamentoToStr(p.tPag));
    g.Numero("vPag", p.vPag);
    g.Texto("indPag", IndicadorPagamentoToStr(p.indPag));
    g.Texto("tpIntegra", TpIntegraToStr(p.tpIntegra));
    g.Texto("CNPJ", p.CNPJ);
    g.Texto("tBand", BandeiraCartaoToStr(p.tBand));
    g.Texto("cAut", p.cAut);
    if (n == nfe.pag.Count()) g.Numero("vTroco", nfe.pag.vTroco);
  }
}

template <class Lista>
void EscreverObservacoesIni(IniSaidaNFe& ini, const char* nome, const Lista& lista) {
  for (int n = 1; n <= lista.Count(); ++n) {
    Escrita s = SecaoEscrita(ini, nome, {n});
    s.Texto("xCampo", lista.Items(n - 1).xCampo);
    s.Texto("xTexto", lista.Items(n - 1).xTexto);
  }
}

void EscreverInfAdicIni(IniSaidaNFe& ini, const TNFe& nfe) {
  const TInfAdic& a = nfe.InfAdic;
  Escrita s = SecaoEscrita(ini, "DadosAdicionais");
  s.Texto("infAdFisco", a.infAdFisco);
  s.Texto("infCpl", a.infCpl);
  EscreverObservacoesIni(ini, "InfAdic", a.obsCont);
  EscreverObservacoesIni(ini, "ObsFisco", a.obsFisco);
  for (int n = 1; n <= a.procRef.Count(); ++n) {
    Escrita p = SecaoEscrita(ini, "procRef", {n});
    p.Texto("nProc", a.procRef.Items(n - 1).nProc);
    p.Texto("indProc", IndicadorProcessoToStr(a.procRef.Items(n - 1).indProc));
  }
}

void EscreverExportaCompraCanaIni(IniSaidaNFe& ini, const TNFe& nfe) {
  const TExporta& e = nfe.exporta;
  if (!e.UFembarq.isEmpty() || !e.UFSaidaPais.isEmpty()) {
    Escrita s = SecaoEscrita(ini, "Exporta");
    s.Texto("UFembarq", e.UFembarq);
    s.Texto("xLocEmbarq", e.xLocEmbarq);
    s.Texto("UFSaidaPais", e.UFSaidaPais);
    s.Texto("xLocExporta", e.xLocExporta);
    s.Texto("xLocDespacho", e.xLocDespacho);
  }
  if (!nfe.compra.xNEmp.isEmpty()) {
    Escrita s = SecaoEscrita(ini, "Compra");
    s.Texto("xNEmp", nfe.compra.xNEmp);
    s.Texto("xPed", nfe.compra.xPed);
    s.Texto("xCont", nfe.compra.xCont);
  }
  const TCana& c = nfe.cana;
  Escrita s = SecaoEscrita(ini, "cana");
  s.Texto("safra", c.safra);
  s.Texto("ref", c.ref);
  s.Numero("qTotMes", c.qTotMes);
  s.Numero("qTotAnt", c.qTotAnt);
  s.Numero("qTotGer", c.qTotGer);
  s.Numero("vFor", c.vFor);
  s.Numero("vTotDed", c.vTotDed);
  s.Numero("vLiqFor", c.vLiqFor);
  for (int n = 1; n <= c.fordia.Count(); ++n) {
    Escrita d = SecaoEscrita(ini, "forDia", {n});
    d.Inteiro("dia", c.fordia.Items(n - 1).dia);
    d.Numero("qtde", c.fordia.Items(n - 1).qtde);
  }
  for (int n = 1; n <= c.deduc.Count(); ++n) {
    Escrita d = SecaoEscrita(ini, "deduc", {n});
    d.Texto("xDed", c.deduc.Items(n - 1).xDed);
    d.Numero("vDed", c.deduc.Items(n - 1).vDed);
  }
}

void EscreverProtocoloIni(IniSaidaNFe& ini, const TNFe& nfe) {
  const TProcNFe& p = nfe.procNFe;
  Escrita s = SecaoEscrita(ini, "procNFe");
  s.Texto("tpAmb", TipoAmbienteToStr(p.tpAmb));
  s.Texto("verAplic", p.verAplic);
  s.Texto("chNFe", p.chNFe);
  s.DataHora("dhRecbto", p.dhRecbto);
  s.Texto("nProt", p.nProt);
  s.Texto("digVal", p.digVal);
  s.Inteiro("cStat", p.cStat);
  s.Texto("xMotivo", p.xMotivo);
}
}  // namespace

QString GerarIniNFe(const TNFe& nfe, TnfModeloDF modeloConfigurado) {
  if (!VerificarChaveAcesso(nfe.infNFe.ID))
    throw EVAZaNFeException(ModeloDFParaPrefixo(modeloConfigurado) +
                            QStringLiteral(" Inconsistente para gerar INI. Chave Inválida."));
  IniSaidaNFe ini;
  EscreverIdeIni(ini, nfe);
  for (int n = 1; n <= nfe.Ide.NFref.Count(); ++n) EscreverReferenciaIni(ini, nfe.Ide.NFref.Items(n - 1), n);
  EscreverEmitenteIni(ini, nfe);
  EscreverDestinatarioIni(ini, nfe);
  EscreverItensIniNFe(ini, nfe);
  EscreverTotaisIni(ini, nfe);
  EscreverTransporteIni(ini, nfe);
  EscreverCobrancaPagamentoIni(ini, nfe);
  EscreverInfAdicIni(ini, nfe);
  EscreverExportaCompraCanaIni(ini, nfe);
  EscreverProtocoloIni(ini, nfe);
  return ini.Texto();
}
