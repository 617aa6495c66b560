// The export of the item sections, numbered by the item's position in the
// list (not by its nItem), each item with all its sections before the next.
#include "nfe/model/nfe_documento.h"
#include "nfe/services/nfe_ini_partes.h"
#include "nfe/services/nfe_ini_valores.h"

namespace {
using EscritaItem = SecaoIniEscrita;

EscritaItem SecaoDoItemIni(IniSaidaNFe& ini, const char* nome, std::initializer_list<int> numeros) {
  return EscritaItem(ini, SecaoNumeradaIniNFe(QString::fromLatin1(nome), numeros));
}

void EscreverProdutoIniItem(IniSaidaNFe& ini, const TDetCollectionItem& d, int i) {
  const TProd& p = d.Prod;
  EscritaItem s = SecaoDoItemIni(ini, "Produto", {i});
  s.Inteiro("nItem", p.nItem);
  s.Texto("infAdProd", d.infAdProd);
  s.Texto("cProd", p.cProd);
  s.Texto("cEAN", p.cEAN);
  s.Texto("xProd", p.xProd);
  s.Texto("NCM", p.NCM);
  s.Texto("CEST", p.CEST);
  s.Texto("indEscala", IndEscalaToStr(p.indEscala));
  s.Texto("CNPJFab", p.CNPJFab);
  s.Texto("cBenef", p.cBenef);
  s.Texto("EXTIPI", p.EXTIPI);
  s.Texto("CFOP", p.CFOP());
  s.Texto("uCom", p.uCom);
  s.Numero("qCom", p.qCom);
  s.Numero("vUnCom", p.vUnCom);
  s.Numero("vProd", p.vProd);
  s.Texto("cEANTrib", p.cEANTrib);
  s.Texto("uTrib", p.uTrib);
  s.Numero("qTrib", p.qTrib);
  s.Numero("vUnTrib", p.vUnTrib);
  s.Numero("vFrete", p.vFrete);
  s.Numero("vSeg", p.vSeg);
  s.Numero("vDesc", p.vDesc);
  s.Numero("vOutro", p.vOutro);
  s.Texto("IndTot", IndicadorTotalToStr(p.IndTot));
  s.Texto("xPed", p.xPed);
  s.Texto("nItemPed", p.nItemPed);
  s.Texto("nFCI", p.nFCI);
  s.Texto("nRECOPI", p.nRECOPI);
  s.Numero("pDevol", d.pDevol);
  s.Numero("vIPIDevol", d.vIPIDevol);
  s.Numero("vTotTrib", d.Imposto.vTotTrib);
}

void EscreverDIIniItem(IniSaidaNFe& ini, const TProd& p, int i) {
  for (int n = 1; n <= p.DI.Count(); ++n) {
    const TDICollectionItem& d = p.DI.Items(n - 1);
    if (d.nDi.isEmpty()) return;
    EscritaItem s = SecaoDoItemIni(ini, "DI", {i, n});
    s.Texto("nDi", d.nDi);
    s.Data("dDi", d.dDi);
    s.Texto("xLocDesemb", d.xLocDesemb);
    s.Texto("UFDesemb", d.UFDesemb);
    s.Data("dDesemb", d.dDesemb);
    s.Texto("cExportador", d.cExportador);
    const QString via = TipoViaTranspToStr(d.tpViaTransp);
    if (!via.isEmpty()) {
      s.Texto("tpViaTransp", via);
      if (d.tpViaTransp == TnfTipoViaTransp::tvMaritima) s.Numero("vAFRMM", d.vAFRMM);
    }
    const QString intermedio = TipoIntermedioToStr(d.tpIntermedio);
    if (!intermedio.isEmpty()) {
      s.Texto("tpIntermedio", intermedio);
      if (d.tpIntermedio != TnfTipoIntermedio::tiContaPropria) {
        s.Texto("CNPJ", d.CNPJ);
        s.Texto("UFTerceiro", d.UFTerceiro);
      }
    }
    for (int a = 1; a <= d.adi.Count(); ++a) {
      const TAdiCollectionItem& adi = d.adi.Items(a - 1);
      EscritaItem l = SecaoDoItemIni(ini, "LADI", {i, n, a});
      l.Inteiro("nAdicao", adi.nAdicao);
      l.Inteiro("nSeqAdi", adi.nSeqAdi);
      l.Texto("cFabricante", adi.cFabricante);
      l.Numero("vDescDI", adi.vDescDI);
      l.Texto("nDraw", adi.nDraw);
    }
  }
}

void EscreverListasIniItem(IniSaidaNFe& ini, const TDetCollectionItem& d, int i) {
  const TProd& p = d.Prod;
  for (int n = 1; n <= p.NVE.Count() && !p.NVE.Items(n - 1).NVE.isEmpty(); ++n)
    SecaoDoItemIni(ini, "NVE", {i, n}).Texto("NVE", p.NVE.Items(n - 1).NVE);
  for (int n = 1; n <= p.rastro.Count() && !p.rastro.Items(n - 1).nLote.isEmpty(); ++n) {
    const TRastroCollectionItem& r = p.rastro.Items(n - 1);
    EscritaItem s = SecaoDoItemIni(ini, "Rastro", {i, n});
    s.Texto("nLote", r.nLote);
    s.Numero("qLote", r.qLote);
    s.DataHora("dFab", r.dFab);
    s.DataHora("dVal", r.dVal);
    s.Texto("cAgreg", r.cAgreg);
  }
  EscreverDIIniItem(ini, p, i);
  for (int n = 1; n <= p.detExport.Count(); ++n) {
    const TdetExportCollectionItem& e = p.detExport.Items(n - 1);
    if (e.nDraw.isEmpty()) continue;
    EscritaItem s = SecaoDoItemIni(ini, "detExport", {i, n});
    s.Texto("nDraw", e.nDraw);
    s.Texto("nRE", e.nRE);
    s.Texto("chNFe", e.chNFe);
    s.Numero("qExport", e.qExport);
  }
  if (d.pDevol > Decimal()) {
    EscritaItem s = SecaoDoItemIni(ini, "impostoDevol", {i});
    s.Numero("pDevol", d.pDevol);
    s.Numero("vIPIDevol", d.vIPIDevol);
  }
}

void EscreverVeiculoIniItem(IniSaidaNFe& ini, const TveicProd& v, int i) {
  if (v.chassi.isEmpty()) return;
  EscritaItem s = SecaoDoItemIni(ini, "Veiculo", {i});
  s.Texto("tpOP", TipoOperacaoToStr(v.tpOP));
  s.Texto("Chassi", v.chassi);
  s.Texto("cCor", v.cCor);
  s.Texto("xCor", v.xCor);
  s.Texto("pot", v.pot);
  s.Texto("Cilin", v.Cilin);
  s.Texto("pesoL", v.pesoL);
  s.Texto("pesoB", v.pesoB);
  s.Texto("nSerie", v.nSerie);
  s.Texto("tpComb", v.tpComb);
  s.Texto("nMotor", v.nMotor);
  s.Texto("CMT", v.CMT);
  s.Texto("dist", v.dist);
  s.Inteiro("anoMod", v.anoMod);
  s.Inteiro("anoFab", v.anoFab);
  s.Texto("tpPint", v.tpPint);
  s.Inteiro("tpVeic", v.tpVeic);
  s.Inteiro("espVeic", v.espVeic);
  s.Texto("VIN", v.VIN);
  s.Texto("condVeic", CondicaoVeiculoToStr(v.condVeic));
  s.Texto("cMod", v.cMod);
  s.Texto("cCorDENATRAN", v.cCorDENATRAN);
  s.Inteiro("lota", v.lota);
  s.Inteiro("tpRest", v.tpRest);
}

// Which keys a medicine writes follows the document's layout version.
void EscreverMedicamentosArmasIniItem(IniSaidaNFe& ini, const TProd& p, int i, double versao) {
  for (int n = 1; n <= p.med.Count(); ++n) {
    const TmedCollectionItem& m = p.med.Items(n - 1);
    EscritaItem s = SecaoDoItemIni(ini, "Medicamento", {i, n});
    if (versao >= 4) {
      s.Texto("cProdANVISA", m.cProdANVISA);
      s.Texto("xMotivoIsencao", m.xMotivoIsencao);
    } else {
      s.Texto("nLote", m.nLote);
      s.Numero("qLote", m.qLote);
      s.Data("dFab", m.dFab);
      s.Data("dVal", m.dVal);
    }
    s.Numero("vPMC", m.vPMC);
  }
  for (int n = 1; n <= p.arma.Count(); ++n) {
    const TarmaCollectionItem& a = p.arma.Items(n - 1);
    EscritaItem s = SecaoDoItemIni(ini, "Arma", {i, n});
    s.Texto("tpArma", TipoArmaToStr(a.tpArma));
    s.Texto("nSerie", a.nSerie);
    s.Texto("nCano", a.nCano);
    s.Texto("descr", a.descr);
  }
}

void EscreverCombustivelIniItem(IniSaidaNFe& ini, const TComb& c, int i) {
  if (c.cProdANP <= 0) return;
  EscritaItem s = SecaoDoItemIni(ini, "Combustivel", {i});
  s.Inteiro("cProdANP", c.cProdANP);
  s.Numero("pMixGN", c.pMixGN);
  s.Texto("descANP", c.descANP);
  s.Numero("pGLP", c.pGLP);
  s.Numero("pGNn", c.pGNn);
  s.Numero("pGNi", c.pGNi);
  s.Numero("vPart", c.vPart);
  s.Texto("CODIF", c.CODIF);
  s.Numero("qTemp", c.qTemp);
  s.Texto("UFCons", c.UFcons);
  EscritaItem cide = SecaoDoItemIni(ini, "CIDE", {i});
  cide.Numero("qBCprod", c.CIDE.qBCProd);
  cide.Numero("vAliqProd", c.CIDE.vAliqProd);
  cide.Numero("vCIDE", c.CIDE.vCIDE);
  EscritaItem e = SecaoDoItemIni(ini, "encerrante", {i});
  e.Inteiro("nBico", c.encerrante.nBico);
  e.Inteiro("nBomba", c.encerrante.nBomba);
  e.Inteiro("nTanque", c.encerrante.nTanque);
  e.Numero("vEncIni", c.encerrante.vEncIni);
  e.Numero("vEncFin", c.encerrante.vEncFin);
  EscritaItem icms = SecaoDoItemIni(ini, "ICMSComb", {i});
  icms.Numero("vBCICMS", c.ICMS.vBCICMS);
  icms.Numero("vICMS", c.ICMS.vICMS);
  icms.Numero("vBCICMSST", c.ICMS.vBCICMSST);
  icms.Numero("vICMSST", c.ICMS.vICMSST);
  if (c.ICMSInter.vBCICMSSTDest > Decimal()) {
    EscritaItem inter = SecaoDoItemIni(ini, "ICMSInter", {i});
    inter.Numero("vBCICMSSTDest", c.ICMSInter.vBCICMSSTDest);
    inter.Numero("vICMSSTDest", c.ICMSInter.vICMSSTDest);
  }
  if (c.ICMSCons.vBCICMSSTCons > Decimal()) {
    EscritaItem cons = SecaoDoItemIni(ini, "ICMSCons", {i});
    cons.Numero("vBCICMSSTCons", c.ICMSCons.vBCICMSSTCons);
    cons.Numero("vICMSSTCons", c.ICMSCons.vICMSSTCons);
    cons.Texto("UFCons", c.ICMSCons.UFcons);
  }
}

void EscreverICMSIniItem(IniSaidaNFe& ini, const TICMS& c, int i) {
  EscritaItem s = SecaoDoItemIni(ini, "ICMS", {i});
  s.Texto("orig", OrigemMercadoriaToStr(c.orig));
  s.Texto("CST", CSTIcmsToStr(c.CST));
  s.Texto("CSOSN", CSOSNIcmsToStr(c.CSOSN));
  s.Texto("modBC", DeterminacaoBaseIcmsToStr(c.modBC));
  using Campo = std::pair<const char*, Decimal TICMS::*>;
  static const Campo antesST[] = {{"pRedBC", &TICMS::pRedBC}, {"vBC", &TICMS::vBC},       {"pICMS", &TICMS::pICMS},
                                  {"vICMS", &TICMS::vICMS},   {"vBCFCP", &TICMS::vBCFCP}, {"pFCP", &TICMS::pFCP},
                                  {"vFCP", &TICMS::vFCP}};
  for (const auto& [chave, campo] : antesST) s.Numero(chave, c.*campo);
  s.Texto("modBCST", DeterminacaoBaseIcmsSTToStr(c.modBCST));
  static const Campo st[] = {{"pMVAST", &TICMS::pMVAST},     {"pRedBCST", &TICMS::pRedBCST},
                             {"vBCST", &TICMS::vBCST},       {"pICMSST", &TICMS::pICMSST},
                             {"vICMSST", &TICMS::vICMSST},   {"vBCFCPST", &TICMS::vBCFCPST},
                             {"pFCPST", &TICMS::pFCPST},     {"vFCPST", &TICMS::vFCPST}};
  for (const auto& [chave, campo] : st) s.Numero(chave, c.*campo);
  s.Texto("UFST", c.UFST);
  static const Campo retido[] = {{"pBCOp", &TICMS::pBCOp},         {"vBCSTRet", &TICMS::vBCSTRet},
                                 {"pST", &TICMS::pST},             {"vICMSSTRet", &TICMS::vICMSSTRet},
                                 {"vBCFCPSTRet", &TICMS::vBCFCPSTRet}, {"pFCPSTRet", &TICMS::pFCPSTRet},
                                 {"vFCPSTRet", &TICMS::vFCPSTRet}};
  for (const auto& [chave, campo] : retido) s.Numero(chave, c.*campo);
  s.Texto("motDesICMS", MotivoDesoneracaoICMSToStr(c.motDesICMS));
  for (const auto& [chave, campo] : DemaisCamposICMSIniNFe()) s.Numero(chave, c.*campo);
}

void EscreverICMSUFDestIPIIIIniItem(IniSaidaNFe& ini, const TImposto& imp, int i) {
  const TICMSUFDest& u = imp.ICMSUFDest;
  EscritaItem s = SecaoDoItemIni(ini, "ICMSUFDEST", {i});
  s.Numero("vBCUFDest", u.vBCUFDest);
  s.Numero("vBCFCPUFDest", u.vBCFCPUFDest);
  s.Numero("pICMSUFDest", u.pICMSUFDest);
  s.Numero("pICMSInter", u.pICMSInter);
  s.Numero("pICMSInterPart", u.pICMSInterPart);
  s.Numero("vICMSUFDest", u.vICMSUFDest);
  s.Numero("vICMSUFRemet", u.vICMSUFRemet);
  s.Numero("pFCPUFDest", u.pFCPUFDest);
  s.Numero("vFCPUFDest", u.vFCPUFDest);
  const TIPI& p = imp.IPI;
  // Any group the XML writes: a situation code or framing of its own keeps
  // a non-taxed group (CST 53 with framing 301) through a round trip.
  const bool vazio = p.CST == TnfCstIpi::ipi00 && p.cEnq.trimmed().isEmpty() && p.vBC == Decimal() &&
                     p.qUnid == Decimal() && p.vUnid == Decimal() && p.pIPI == Decimal() && p.vIPI == Decimal();
  if (!vazio) {
    EscritaItem ipi = SecaoDoItemIni(ini, "IPI", {i});
    ipi.Texto("CST", CstIpiToStr(p.CST));
    ipi.Texto("cEnq", p.cEnq);
    ipi.Texto("clEnq", p.clEnq);
    ipi.Texto("CNPJProd", p.CNPJProd);
    ipi.Texto("cSelo", p.cSelo);
    ipi.Inteiro("qSelo", p.qSelo);
    ipi.Numero("vBC", p.vBC);
    ipi.Numero("qUnid", p.qUnid);
    ipi.Numero("vUnid", p.vUnid);
    ipi.Numero("pIPI", p.pIPI);
    ipi.Numero("vIPI", p.vIPI);
  }
  if (imp.II.vBc > Decimal()) {
    EscritaItem ii = SecaoDoItemIni(ini, "II", {i});
    ii.Numero("vBc", imp.II.vBc);
    ii.Numero("vDespAdu", imp.II.vDespAdu);
    ii.Numero("vII", imp.II.vII);
    ii.Numero("vIOF", imp.II.vIOF);
  }
}

// PIS and COFINS: the keys follow the situation code (01 and 02 by rate,
// 03 by quantity, the other-operations codes 49 to 99 both, as the XML
// writes them; the non-taxed codes the code alone).
template <class Grupo>
void EscreverContribuicaoIniItem(EscritaItem& s, const QString& cst, const Grupo& g, const char* chaveTaxa,
                                 Decimal taxa, const char* chaveValor, Decimal valor) {
  s.Texto("CST", cst);
  const bool outras = cst.toInt() >= 49;
  const bool porAliquota = cst == u"01" || cst == u"02" || outras;
  const bool porQuantidade = cst == u"03" || outras;
  if (porAliquota) {
    s.Numero("vBC", g.vBC);
    s.Numero(chaveTaxa, taxa);
  }
  if (porQuantidade) {
    s.Numero("qBCProd", g.qBCProd);
    s.Numero("vAliqProd", g.vAliqProd);
  }
  if (porAliquota || porQuantidade) s.Numero(chaveValor, valor);
}

template <class Grupo>
void EscreverSTIniItem(IniSaidaNFe& ini, const char* nome, int i, Decimal base, const char* chaveBase,
                       const char* chaveTaxa, Decimal taxa, const Grupo& g, const char* chaveValor, Decimal valor) {
  if (base <= Decimal()) return;
  EscritaItem s = SecaoDoItemIni(ini, nome, {i});
  s.Numero(chaveBase, base);
  s.Numero(chaveTaxa, taxa);
  s.Numero("qBCProd", g.qBCProd);
  s.Numero("vAliqProd", g.vAliqProd);
  s.Numero(chaveValor, valor);
}

void EscreverContribuicoesIniItem(IniSaidaNFe& ini, const TImposto& imp, int i) {
  EscritaItem pis = SecaoDoItemIni(ini, "PIS", {i});
  EscreverContribuicaoIniItem(pis, CstPisToStr(imp.PIS.CST), imp.PIS, "pPIS", imp.PIS.pPIS, "vPIS", imp.PIS.vPIS);
  const TPISST& ps = imp.PISST;
  EscreverSTIniItem(ini, "PISST", i, ps.vBc, "vBc", "pPis", ps.pPis, ps, "vPIS", ps.vPIS);
  EscritaItem cof = SecaoDoItemIni(ini, "COFINS", {i});
  EscreverContribuicaoIniItem(cof, CstCofinsToStr(imp.COFINS.CST), imp.COFINS, "pCOFINS", imp.COFINS.pCOFINS,
                              "vCOFINS", imp.COFINS.vCOFINS);
  const TCOFINSST& cs = imp.COFINSST;
  EscreverSTIniItem(ini, "COFINSST", i, cs.vBC, "vBC", "pCOFINS", cs.pCOFINS, cs, "vCOFINS", cs.vCOFINS);
}

void EscreverISSQNIniItem(IniSaidaNFe& ini, const TISSQN& q, int i) {
  if (q.vBC <= Decimal()) return;
  EscritaItem s = SecaoDoItemIni(ini, "ISSQN", {i});
  s.Numero("vBC", q.vBC);
  s.Numero("vAliq", q.vAliq);
  s.Numero("vISSQN", q.vISSQN);
  s.Inteiro("cMunFG", q.cMunFG);
  s.Texto("cListServ", q.cListServ);
  s.Texto("cSitTrib", ISSQNcSitTribToStr(q.cSitTrib));
  s.Numero("vDeducao", q.vDeducao);
  s.Numero("vOutro", q.vOutro);
  s.Numero("vDescIncond", q.vDescIncond);
  s.Numero("vDescCond", q.vDescCond);
  s.Numero("vISSRet", q.vISSRet);
  s.Texto("indISS", IndISSToStr(q.indISS));
  s.Texto("cServico", q.cServico);
  s.Inteiro("cMun", q.cMun);
  s.Inteiro("cPais", q.cPais);
  s.Texto("nProcesso", q.nProcesso);
  s.Texto("indIncentivo", IndIncentivoToStr(q.indIncentivo));
}
}  // namespace

void EscreverItensIniNFe(IniSaidaNFe& ini, const TNFe& nfe) {
  for (int i = 1; i <= nfe.Det.Count(); ++i) {
    const TDetCollectionItem& d = nfe.Det.Items(i - 1);
    EscreverProdutoIniItem(ini, d, i);
    EscreverListasIniItem(ini, d, i);
    EscreverVeiculoIniItem(ini, d.Prod.veicProd, i);
    EscreverMedicamentosArmasIniItem(ini, d.Prod, i, nfe.infNFe.Versao());
    EscreverCombustivelIniItem(ini, d.Prod.comb, i);
    EscreverICMSIniItem(ini, d.Imposto.ICMS, i);
    EscreverICMSUFDestIPIIIIniItem(ini, d.Imposto, i);
    EscreverContribuicoesIniItem(ini, d.Imposto, i);
    EscreverISSQNIniItem(ini, d.Imposto.ISSQN, i);
  }
}
