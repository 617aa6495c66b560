// The import of the item sections: each item with its sub-groups and tax
// groups before the next item.
#include "nfe/model/nfe_documento.h"
#include "nfe/services/ini_texto.h"
#include "nfe/services/nfe_ini_partes.h"
#include "nfe/services/nfe_ini_valores.h"

namespace {
using LeituraItem = SecaoIniLeitura;

void LerProdutoIniItem(const LeituraItem& s, int i, TDetCollectionItem& d) {
  TProd& p = d.Prod;
  p.nItem = i;
  d.infAdProd = s.Texto({"infAdProd"});
  p.cProd = s.Texto({"Codigo", "cProd"});
  if (const auto ean = s.NaoVazio({"EAN", "cEAN"})) p.cEAN = *ean;
  p.xProd = s.Texto({"Descricao", "xProd"});
  p.NCM = s.Texto({"NCM"});
  p.CEST = s.Texto({"CEST"});
  p.indEscala = s.Codigo({"indEscala"}, StrToIndEscala, QString());
  p.CNPJFab = s.Texto({"CNPJFab"});
  p.cBenef = s.Texto({"cBenef"});
  p.EXTIPI = s.Texto({"EXTIPI"});
  p.SetCFOP(s.Texto({"CFOP"}));
  p.uCom = s.Texto({"Unidade", "uCom"});
  p.qCom = s.Numero({"Quantidade", "qCom"});
  p.vUnCom = s.NumeroDouble({"ValorUnitario", "vUnCom"});
  p.vProd = s.Numero({"ValorTotal", "vProd"});
  if (const auto eanTrib = s.NaoVazio({"cEANTrib"})) p.cEANTrib = *eanTrib;
  p.uTrib = s.Texto({"uTrib"}, p.uCom);
  p.qTrib = s.Numero({"qTrib"}, p.qCom);
  p.vUnTrib = s.NumeroDouble({"vUnTrib"}, p.vUnCom);
  p.vFrete = s.Numero({"vFrete"});
  p.vSeg = s.Numero({"vSeg"});
  p.vDesc = s.Numero({"ValorDesconto", "vDesc"});
  p.vOutro = s.Numero({"vOutro"});
  p.IndTot = s.Codigo({"IndTot"}, StrToIndicadorTotal, QStringLiteral("1"));
  p.xPed = s.Texto({"xPed"});
  p.nItemPed = s.Texto({"nItemPed"});
  p.nFCI = s.Texto({"nFCI"});
  p.nRECOPI = s.Texto({"nRECOPI"});
  d.pDevol = s.Numero({"pDevol"});
  d.vIPIDevol = s.Numero({"vIPIDevol"});
  d.Imposto.vTotTrib = s.Numero({"vTotTrib"});
}

void LerAdicoesIniItem(const TIniTexto& ini, int i, int di, TDICollectionItem& d) {
  LerMembrosIniNFe([&](int n) { return LeituraItem::Numerada(ini, "LADI", "adi", {i, di, n}); },
                   [](const LeituraItem& s) { return s.Passa({"NumeroAdicao", "nAdicao"}); },
                   [&](const LeituraItem& s, int n) {
                     TAdiCollectionItem& a = d.adi.New();
                     a.nAdicao = s.InteiroEstrito({"NumeroAdicao", "nAdicao"});
                     a.nSeqAdi = s.Inteiro({"nSeqAdi"}, n);
                     a.cFabricante = s.Texto({"CodigoFabricante", "cFabricante"});
                     a.vDescDI = s.Numero({"DescontoADI", "vDescDI"});
                     a.nDraw = s.Texto({"nDraw"});
                   });
}

void LerDIIniItem(const TIniTexto& ini, int i, TProd& p) {
  LerMembrosIniNFe([&](int n) { return LeituraItem::Numerada(ini, "DI", nullptr, {i, n}); },
                   [](const LeituraItem& s) { return !s.Texto({"NumeroDI", "nDi"}).isEmpty(); },
                   [&](const LeituraItem& s, int n) {
                     TDICollectionItem& d = p.DI.New();
                     d.nDi = s.Texto({"NumeroDI", "nDi"});
                     d.dDi = s.Data({"DataRegistroDI", "dDi"});
                     d.xLocDesemb = s.Texto({"LocalDesembaraco", "xLocDesemb"});
                     d.UFDesemb = s.Texto({"UFDesembaraco", "UFDesemb"});
                     d.dDesemb = s.Data({"DataDesembaraco", "dDesemb"});
                     d.cExportador = s.Texto({"CodigoExportador", "cExportador"});
                     d.tpViaTransp = s.Codigo({"tpViaTransp"}, StrToTipoViaTransp, QString());
                     d.vAFRMM = s.Numero({"vAFRMM"});
                     d.tpIntermedio = s.Codigo({"tpIntermedio"}, StrToTipoIntermedio, QString());
                     d.CNPJ = s.Texto({"CNPJ"});
                     d.UFTerceiro = s.Texto({"UFTerceiro"});
                     LerAdicoesIniItem(ini, i, n, d);
                   });
}

void LerListasProdutoIniItem(const TIniTexto& ini, int i, TProd& p) {
  LerMembrosIniNFe([&](int n) { return LeituraItem::Numerada(ini, "NVE", nullptr, {i, n}); },
                   [](const LeituraItem& s) { return !s.Texto({"NVE"}).isEmpty(); },
                   [&](const LeituraItem& s, int) { p.NVE.New().NVE = s.Texto({"NVE"}); });
  LerMembrosIniNFe([&](int n) { return LeituraItem::Numerada(ini, "rastro", nullptr, {i, n}); },
                   [](const LeituraItem& s) { return !s.Texto({"nLote"}).isEmpty(); },
                   [&](const LeituraItem& s, int) {
                     p.rastro.New() = {s.Texto({"nLote"}), s.Numero({"qLote"}), s.Data({"dFab"}), s.Data({"dVal"}),
                                       s.Texto({"cAgreg"})};
                   });
  LerDIIniItem(ini, i, p);
  LerMembrosIniNFe([&](int n) { return LeituraItem::Numerada(ini, "detExport", nullptr, {i, n}); },
                   [](const LeituraItem& s) { return s.Passa({"nRE", "nDraw"}); },
                   [&](const LeituraItem& s, int) {
                     p.detExport.New() = {s.Texto({"nDraw"}), s.Texto({"nRE"}), s.Texto({"chNFe"}),
                                          s.Numero({"qExport"})};
                   });
}

void LerVeiculoIniItem(const TIniTexto& ini, int i, TveicProd& v) {
  const LeituraItem s = LeituraItem::Numerada(ini, "Veiculo", "veicProd", {i});
  if (!s.Passa({"Chassi"})) return;
  v.tpOP = s.Codigo({"tpOP"}, StrToTipoOperacao, QStringLiteral("0"));
  v.chassi = s.Texto({"Chassi"});
  v.cCor = s.Texto({"cCor"});
  v.xCor = s.Texto({"xCor"});
  v.pot = s.Texto({"pot"});
  v.Cilin = s.Texto({"CM3", "Cilin"});
  v.pesoL = s.Texto({"pesoL"});
  v.pesoB = s.Texto({"pesoB"});
  v.nSerie = s.Texto({"nSerie"});
  v.tpComb = s.Texto({"tpComb"});
  v.nMotor = s.Texto({"nMotor"});
  v.CMT = s.Texto({"CMKG", "CMT"});
  v.dist = s.Texto({"dist"});
  v.anoMod = s.Inteiro({"anoMod"});
  v.anoFab = s.Inteiro({"anoFab"});
  v.tpPint = s.Texto({"tpPint"});
  v.tpVeic = s.Inteiro({"tpVeic"});
  v.espVeic = s.Inteiro({"espVeic"});
  v.VIN = s.Texto({"VIN"});
  v.condVeic = s.Codigo({"condVeic"}, StrToCondicaoVeiculo, QStringLiteral("1"));
  v.cMod = s.Texto({"cMod"});
  v.cCorDENATRAN = s.Texto({"cCorDENATRAN"});
  v.lota = s.Inteiro({"lota"});
  v.tpRest = s.Inteiro({"tpRest"});
}

void LerMedicamentosArmasIniItem(const TIniTexto& ini, int i, TProd& p) {
  LerMembrosIniNFe([&](int n) { return LeituraItem::Numerada(ini, "Medicamento", "med", {i, n}); },
                   [](const LeituraItem& s) { return s.Passa({"cProdANVISA"}); },
                   [&](const LeituraItem& s, int) {
                     TmedCollectionItem& m = p.med.New();
                     m.cProdANVISA = s.Texto({"cProdANVISA"});
                     m.nLote = s.Texto({"nLote"});
                     m.xMotivoIsencao = s.Texto({"xMotivoIsencao"});
                     m.qLote = s.Numero({"qLote"});
                     m.vPMC = s.Numero({"vPMC"});
                     m.dFab = s.Data({"dFab"});
                     m.dVal = s.Data({"dVal"});
                   });
  LerMembrosIniNFe([&](int n) { return LeituraItem::Numerada(ini, "Arma", nullptr, {i, n}); },
                   [](const LeituraItem& s) { return s.Passa({"nSerie"}); },
                   [&](const LeituraItem& s, int) {
                     p.arma.New() = {s.Codigo({"tpArma"}, StrToTipoArma, QStringLiteral("0")), s.Texto({"nSerie"}),
                                     s.Texto({"nCano"}), s.Texto({"descr"})};
                   });
}

QString SecaoItemIni(const char* nome, int i) { return SecaoNumeradaIniNFe(QString::fromLatin1(nome), {i}); }

void LerCombustivelIniItem(const TIniTexto& ini, int i, TComb& c) {
  const LeituraItem s = LeituraItem::Numerada(ini, "Combustivel", "comb", {i});
  if (!s.Passa({"cProdANP"})) return;
  c.cProdANP = s.Inteiro({"cProdANP"});
  c.pMixGN = s.Numero({"pMixGN"});
  c.pGLP = s.Numero({"pGLP"});
  c.pGNn = s.Numero({"pGNn"});
  c.pGNi = s.Numero({"pGNi"});
  c.vPart = s.Numero({"vPart"});
  c.qTemp = s.Numero({"qTemp"});
  c.descANP = s.Texto({"descANP"});
  c.CODIF = s.Texto({"CODIF"});
  c.UFcons = s.Texto({"UFCons"});
  const LeituraItem cide(ini, SecaoItemIni("CIDE", i));
  c.CIDE = {cide.Numero({"qBCprod"}), cide.Numero({"vAliqProd"}), cide.Numero({"vCIDE"})};
  const LeituraItem e(ini, SecaoItemIni("encerrante", i));
  c.encerrante = {e.Inteiro({"nBico"}), e.Inteiro({"nBomba"}), e.Inteiro({"nTanque"}), e.Numero({"vEncIni"}),
                  e.Numero({"vEncFin"})};
  const LeituraItem icms(ini, SecaoItemIni("ICMSComb", i));
  c.ICMS = {icms.Numero({"vBCICMS"}), icms.Numero({"vICMS"}), icms.Numero({"vBCICMSST"}), icms.Numero({"vICMSST"})};
  const LeituraItem inter(ini, SecaoItemIni("ICMSInter", i));
  if (inter.Passa({"vBCICMSSTDest"}))
    c.ICMSInter = {inter.Numero({"vBCICMSSTDest"}), inter.Numero({"vICMSSTDest"})};
  const LeituraItem cons(ini, SecaoItemIni("ICMSCons", i));
  if (cons.Passa({"vBCICMSSTCons"}))
    c.ICMSCons = {cons.Numero({"vBCICMSSTCons"}), cons.Numero({"vICMSSTCons"}), cons.Texto({"UFCons"})};
}

void LerICMSIniItem(const TIniTexto& ini, int i, TICMS& c) {
  const LeituraItem s(ini, SecaoItemIni("ICMS", i));
  if (!s.Passa({"CST", "CSOSN"})) return;
  c.orig = s.Codigo({"Origem", "orig"}, StrToOrigemMercadoria, QStringLiteral("0"));
  c.CST = s.Codigo({"CST"}, StrToCSTIcms, QStringLiteral("00"));
  c.CSOSN = s.Codigo({"CSOSN"}, StrToCSOSNIcms, QString());
  c.modBC = s.Codigo({"Modalidade", "modBC"}, StrToDeterminacaoBaseIcms, QStringLiteral("0"));
  c.pRedBC = s.Numero({"PercentualReducao", "pRedBC"});
  c.vBC = s.Numero({"ValorBase", "vBC"});
  c.pICMS = s.Numero({"Aliquota", "pICMS"});
  c.vICMS = s.Numero({"Valor", "vICMS"});
  c.vBCFCP = s.Numero({"ValorBaseFCP", "vBCFCP"});
  c.pFCP = s.Numero({"PercentualFCP", "pFCP"});
  c.vFCP = s.Numero({"ValorFCP", "vFCP"});
  c.modBCST = s.Codigo({"ModalidadeST", "modBCST"}, StrToDeterminacaoBaseIcmsST, QStringLiteral("0"));
  c.pMVAST = s.Numero({"PercentualMargemST", "pMVAST"});
  c.pRedBCST = s.Numero({"PercentualReducaoST", "pRedBCST"});
  c.vBCST = s.Numero({"ValorBaseST", "vBCST"});
  c.pICMSST = s.Numero({"AliquotaST", "pICMSST"});
  c.vICMSST = s.Numero({"ValorST", "vICMSST"});
  c.vBCFCPST = s.Numero({"ValorBaseFCPST", "vBCFCPST"});
  c.pFCPST = s.Numero({"PercentualFCPST", "pFCPST"});
  c.vFCPST = s.Numero({"ValorFCPST", "vFCPST"});
  c.UFST = s.Texto({"UFST"});
  c.pBCOp = s.Numero({"pBCOp"});
  c.vBCSTRet = s.Numero({"vBCSTRet"});
  c.pST = s.Numero({"pST"});
  c.vICMSSTRet = s.Numero({"vICMSSTRet"});
  c.vBCFCPSTRet = s.Numero({"ValorBaseFCPSTRes", "vBCFCPSTRet"});
  c.pFCPSTRet = s.Numero({"PercentualFCPSTRet", "pFCPSTRet"});
  c.vFCPSTRet = s.Numero({"ValorFCPSTRet", "vFCPSTRet"});
  c.motDesICMS = s.Codigo({"motDesICMS"}, StrToMotivoDesoneracaoICMS, QStringLiteral("0"));
  for (const auto& [chave, campo] : DemaisCamposICMSIniNFe())
    c.*campo = s.Numero({chave});
}

void LerICMSUFDestIniItem(const TIniTexto& ini, int i, TICMSUFDest& u) {
  const LeituraItem s(ini, SecaoItemIni("ICMSUFDest", i));
  if (!s.Passa({"vBCUFDest"})) return;
  u = {s.Numero({"vBCUFDest"}),  s.Numero({"vBCFCPUFDest"}),   s.Numero({"pFCPUFDest"}),
       s.Numero({"pICMSUFDest"}), s.Numero({"pICMSInter"}),     s.Numero({"pICMSInterPart"}),
       s.Numero({"vFCPUFDest"}),  s.Numero({"vICMSUFDest"}),    s.Numero({"vICMSUFRemet"})};
}

void LerIPIIIIniItem(const TIniTexto& ini, int i, TImposto& imp) {
  const LeituraItem s(ini, SecaoItemIni("IPI", i));
  if (s.Passa({"CST"})) {
    bool ok = false;
    TIPI& p = imp.IPI;
    p.CST = s.Codigo({"CST"}, StrToCstIpi, QString(), &ok);
    if (ok) {
      p.clEnq = s.Texto({"ClasseEnquadramento", "clEnq"});
      p.CNPJProd = s.Texto({"CNPJProdutor", "CNPJProd"});
      p.cSelo = s.Texto({"CodigoSeloIPI", "cSelo"});
      p.qSelo = s.Inteiro({"QuantidadeSelos", "qSelo"});
      p.cEnq = s.Texto({"CodigoEnquadramento", "cEnq"});
      p.vBC = s.Numero({"ValorBase", "vBC"});
      p.qUnid = s.Numero({"Quantidade", "qUnid"});
      p.vUnid = s.Numero({"ValorUnidade", "vUnid"});
      p.pIPI = s.Numero({"Aliquota", "pIPI"});
      p.vIPI = s.Numero({"Valor", "vIPI"});
    }
  }
  const LeituraItem ii(ini, SecaoItemIni("II", i));
  if (ii.Passa({"ValorBase", "vBC"}))
    imp.II = {ii.Numero({"ValorBase", "vBC"}), ii.Numero({"ValorDespAduaneiras", "vDespAdu"}),
              ii.Numero({"ValorII", "vII"}), ii.Numero({"ValorIOF", "vIOF"})};
}

// PIS and COFINS share their rule; taxa and valor name the rate and value.
template <class Grupo, class Cst>
void LerContribuicaoIniItem(const LeituraItem& s, Cst (*converter)(bool&, QStringView), Grupo& g,
                            Decimal Grupo::*taxa, const char* chaveTaxa, Decimal Grupo::*valor,
                            const char* chaveValor) {
  if (!s.Passa({"CST"})) return;
  bool ok = false;
  g.CST = s.Codigo({"CST"}, converter, QString(), &ok);
  if (!ok) return;
  g.vBC = s.Numero({"ValorBase", "vBC"});
  g.*taxa = s.Numero({"Aliquota", chaveTaxa});
  g.qBCProd = s.Numero({"Quantidade", "qBCProd"});
  g.vAliqProd = s.Numero({"ValorAliquota", "vAliqProd"});
  g.*valor = s.Numero({"Valor", chaveValor});
}

// The group is read unless both its base and quantity keys (first the
// older, then the layout's) are missing or empty.
bool PassaSTIniItem(const LeituraItem& s) {
  QString marca = s.Texto({"ValorBase"}, QStringLiteral("F")) + s.Texto({"Quantidade"}, QStringLiteral("IM"));
  if (marca == u"FIM") marca = s.Texto({"vBC"}, QStringLiteral("F")) + s.Texto({"qBCProd"}, QStringLiteral("IM"));
  return !marca.isEmpty() && marca != u"FIM";
}

void LerContribuicoesIniItem(const TIniTexto& ini, int i, TImposto& imp) {
  LerContribuicaoIniItem(LeituraItem(ini, SecaoItemIni("PIS", i)), StrToCstPis, imp.PIS, &TPIS::pPIS, "pPIS",
                         &TPIS::vPIS, "vPIS");
  const LeituraItem pisST(ini, SecaoItemIni("PISST", i));
  if (PassaSTIniItem(pisST))
    imp.PISST = {pisST.Numero({"ValorBase", "vBC"}), pisST.Numero({"AliquotaPerc", "pPis"}),
                 pisST.Numero({"Quantidade", "qBCProd"}), pisST.Numero({"AliquotaValor", "vAliqProd"}),
                 pisST.Numero({"ValorPISST", "vPIS"})};
  LerContribuicaoIniItem(LeituraItem(ini, SecaoItemIni("COFINS", i)), StrToCstCofins, imp.COFINS,
                         &TCOFINS::pCOFINS, "pCOFINS", &TCOFINS::vCOFINS, "vCOFINS");
  const LeituraItem cofST(ini, SecaoItemIni("COFINSST", i));
  if (PassaSTIniItem(cofST))
    imp.COFINSST = {cofST.Numero({"ValorBase", "vBC"}), cofST.Numero({"AliquotaPerc", "pCOFINS"}),
                    cofST.Numero({"Quantidade", "qBCProd"}), cofST.Numero({"AliquotaValor", "vAliqProd"}),
                    cofST.Numero({"ValorCOFINSST", "vCOFINS"})};
}

void LerISSQNIniItem(const TIniTexto& ini, int i, TISSQN& q) {
  const LeituraItem s(ini, SecaoItemIni("ISSQN", i));
  if (!s.Passa({"ValorBase", "vBC"}) || s.Numero({"ValorBase", "vBC"}) <= Decimal()) return;
  q.vBC = s.Numero({"ValorBase", "vBC"});
  q.vAliq = s.Numero({"Aliquota", "vAliq"});
  q.vISSQN = s.Numero({"ValorISSQN", "vISSQN"});
  q.cMunFG = s.InteiroEstrito({"MunicipioFatoGerador", "cMunFG"});
  q.cListServ = s.Texto({"CodigoServico", "cListServ"});
  q.cSitTrib = s.Codigo({"cSitTrib"}, StrToISSQNcSitTrib, QString());
  q.vDeducao = s.Numero({"ValorDeducao", "vDeducao"});
  q.vOutro = s.Numero({"ValorOutro", "vOutro"});
  q.vDescIncond = s.Numero({"ValorDescontoIncondicional", "vDescIncond"});
  q.vDescCond = s.Numero({"vDescontoCondicional", "vDescCond"});
  q.vISSRet = s.Numero({"ValorISSRetido", "vISSRet"});
  q.indISS = s.Codigo({"indISS"}, StrToIndISS, QString());
  q.cServico = s.Texto({"cServico"});
  q.cMun = s.Inteiro({"cMun"});
  q.cPais = s.Inteiro({"cPais"}, 1058);
  q.nProcesso = s.Texto({"nProcesso"});
  q.indIncentivo = s.Codigo({"indIncentivo"}, StrToIndIncentivo, QString());
}

void LerItemIni(const TIniTexto& ini, const LeituraItem& s, int i, TDetCollectionItem& d) {
  LerProdutoIniItem(s, i, d);
  TProd& p = d.Prod;
  LerListasProdutoIniItem(ini, i, p);
  const LeituraItem devol(ini, SecaoItemIni("impostoDevol", i));
  if (devol.Passa({"pDevol"})) {
    d.pDevol = devol.Numero({"pDevol"});
    d.vIPIDevol = devol.Numero({"vIPIDevol"});
  }
  LerVeiculoIniItem(ini, i, p.veicProd);
  LerMedicamentosArmasIniItem(ini, i, p);
  LerCombustivelIniItem(ini, i, p.comb);
  LerICMSIniItem(ini, i, d.Imposto.ICMS);
  LerICMSUFDestIniItem(ini, i, d.Imposto.ICMSUFDest);
  LerIPIIIIniItem(ini, i, d.Imposto);
  LerContribuicoesIniItem(ini, i, d.Imposto);
  LerISSQNIniItem(ini, i, d.Imposto.ISSQN);
}
}  // namespace

std::span<const CampoICMSIniNFe> DemaisCamposICMSIniNFe() {
  static const CampoICMSIniNFe campos[] = {
      {"pCredSN", &TICMS::pCredSN},       {"vCredICMSSN", &TICMS::vCredICMSSN}, {"vBCSTDest", &TICMS::vBCSTDest},
      {"vICMSSTDest", &TICMS::vICMSSTDest}, {"vICMSDeson", &TICMS::vICMSDeson}, {"vICMSOp", &TICMS::vICMSOp},
      {"pDif", &TICMS::pDif},             {"vICMSDif", &TICMS::vICMSDif},       {"pRedBCEfet", &TICMS::pRedBCEfet},
      {"vBCEfet", &TICMS::vBCEfet},       {"pICMSEfet", &TICMS::pICMSEfet},     {"vICMSEfet", &TICMS::vICMSEfet},
      {"vICMSSubstituto", &TICMS::vICMSSubstituto}};
  return campos;
}

void LerItensIniNFe(const TIniTexto& ini, TNFe& nfe) {
  LerMembrosIniNFe([&](int i) { return LeituraItem::Numerada(ini, "Produto", "det", {i}); },
                   [](const LeituraItem& s) { return s.Texto({"Codigo", "cProd"}, QStringLiteral("FIM")) != u"FIM"; },
                   [&](const LeituraItem& s, int i) { LerItemIni(ini, s, i, nfe.Det.New()); });
}
