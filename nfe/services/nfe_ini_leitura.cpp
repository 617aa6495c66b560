// The import of the document INI: the document-level sections in the order
// the format reads them, each onto the model.
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/estados.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/services/ini_texto.h"
#include "nfe/services/nfe_ini.h"
#include "nfe/services/nfe_ini_partes.h"
#include "nfe/services/nfe_ini_valores.h"

namespace {
using Leitura = SecaoIniLeitura;

// The members of a group numbered by their own number only.
template <class Continua, class Ler>
void LerGrupoIniNFe(const TIniTexto& ini, const char* nome, const char* alternativa, Continua continua, Ler ler) {
  LerMembrosIniNFe([&](int n) { return Leitura::Numerada(ini, nome, alternativa, {n}); }, continua,
                   [&](const Leitura& s, int) { ler(s); });
}

void LerInfNFeIni(const TIniTexto& ini, TNFe& nfe, const PadroesIniNFe& p) {
  const Leitura s(ini, QStringLiteral("infNFe"));
  nfe.infNFe.SetVersao(s.NumeroDouble({"versao"}, VersaoDFParaNumero(p.VersaoDF)));
}

void LerIdeIni(const TIniTexto& ini, TNFe& nfe, const PadroesIniNFe& p) {
  const Leitura s = Leitura::Escolher(ini, QStringLiteral("Identificacao"), QStringLiteral("ide"));
  TIde& ide = nfe.Ide;
  ide.cNF = s.Inteiro({"Codigo", "cNF"});
  ide.natOp = s.Texto({"NaturezaOperacao", "natOp"});
  ide.indPag = s.Codigo({"FormaPag", "indPag"}, StrToIndicadorPagamento, QStringLiteral("0"));
  ide.modelo = s.Inteiro({"Modelo", "mod"}, 65);
  ide.serie = s.Inteiro({"Serie"}, 1);
  ide.nNF = s.Inteiro({"Numero", "nNF"});
  ide.dEmi = s.Data({"Emissao", "dEmi", "dhEmi"});
  ide.dSaiEnt = s.Data({"Saida", "dSaiEnt", "dhSaiEnt"});
  ide.hSaiEnt = s.Data({"hSaiEnt"});
  ide.tpNF = s.Codigo({"Tipo", "tpNF"}, StrToTipoNFe, QStringLiteral("1"));
  ide.idDest = s.Codigo({"idDest"}, StrToDestinoOperacao, QStringLiteral("1"));
  ide.tpImp = s.Codigo({"tpImp"}, StrToTipoImpressao, QStringLiteral("1"));
  ide.tpEmis = s.Codigo({"tpEmis"}, StrToTipoEmissao, QString::number(p.FormaEmissaoCodigo));
  ide.tpAmb = s.Codigo({"tpAmb"}, StrToTipoAmbiente, TipoAmbienteToStr(p.Ambiente));
  ide.finNFe = s.Codigo({"Finalidade", "finNFe"}, StrToFinalidadeNFe, QStringLiteral("0"));
  ide.indFinal = s.Codigo({"indFinal"}, StrToConsumidorFinal, QStringLiteral("0"));
  ide.indPres = s.Codigo({"indPres"}, StrToPresencaComprador, QStringLiteral("0"));
  ide.procEmi = s.Codigo({"procEmi"}, StrToProcessoEmissao, QStringLiteral("0"));
  ide.verProc = s.Texto({"verProc"}, p.verProc);
  ide.dhCont = s.Data({"dhCont"});
  ide.xJust = s.Texto({"xJust"});
}

// The reference type from Tipo, or from the first key that has a value.
QString TipoReferenciaIni(const Leitura& s) {
  const QString tipo = s.Texto({"Tipo"}).toUpper();
  if (!tipo.isEmpty()) return tipo;
  static const std::pair<const char*, const char*> porChave[] = {
      {"refNFe", "NFE"}, {"refCTe", "CTE"}, {"nECF", "ECF"}, {"IE", "NFP"}, {"CNPJ", "NF"}};
  for (const auto& [chave, t] : porChave)
    if (!s.Texto({chave}).isEmpty()) return QString::fromLatin1(t);
  return {};
}

void LerReferenciaIni(const Leitura& s, const QString& tipo, TNFrefCollectionItem& r) {
  if (tipo == u"NFE") {
    r.refNFe = s.Texto({"refNFe"});
  } else if (tipo == u"NF") {
    r.RefNF = {s.Inteiro({"cUF"}), s.Texto({"AAMM"}), s.Texto({"CNPJ"}), s.Inteiro({"Modelo", "mod"}),
               s.Inteiro({"Serie"}), s.Inteiro({"nNF"})};
  } else if (tipo == u"NFP") {
    r.RefNFP = {s.Inteiro({"cUF"}), s.Texto({"AAMM"}), s.Texto({"CNPJ", "CPF", "CNPJCPF"}), s.Texto({"IE"}),
                s.Texto({"Modelo", "mod"}), s.Inteiro({"Serie"}), s.Inteiro({"nNF"})};
  } else if (tipo == u"CTE") {
    r.refCTe = s.Texto({"refCTe"});
  } else if (tipo == u"ECF") {
    r.RefECF = {s.Codigo({"ModECF", "mod"}, StrToECFModRef, QString()), s.Texto({"nECF"}), s.Texto({"nCOO"})};
  }
}

void LerReferenciasIni(const TIniTexto& ini, TNFe& nfe) {
  for (int n = 1; n <= kMaximoMembrosIniNFe; ++n) {
    const Leitura s = Leitura::Numerada(ini, "NFref", nullptr, {n});
    const QString tipo = TipoReferenciaIni(s);
    if (tipo.isEmpty()) return;
    LerReferenciaIni(s, tipo, nfe.Ide.NFref.New());
  }
}

// nro and xCpl change only when one of their keys has a value.
void LerEnderecoIni(const Leitura& s, TEnderecoNFe& e) {
  e.xLgr = s.Texto({"Logradouro", "xLgr"});
  if (const auto nro = s.NaoVazio({"Numero", "nro"})) e.nro = *nro;
  if (const auto xCpl = s.NaoVazio({"Complemento", "xCpl"})) e.xCpl = *xCpl;
  e.xBairro = s.Texto({"Bairro", "xBairro"});
  e.cMun = s.Inteiro({"CidadeCod", "cMun"});
  e.xMun = s.Texto({"Cidade", "xMun"});
  e.UF = s.Texto({"UF"});
  e.CEP = s.Inteiro({"CEP"});
  e.cPais = s.Inteiro({"PaisCod", "cPais"}, 1058);
  e.xPais = s.Texto({"Pais", "xPais"}, QStringLiteral("BRASIL"));
  e.fone = s.Texto({"Fone"});
}

void LerEmitenteIni(const TIniTexto& ini, TNFe& nfe) {
  const Leitura s = Leitura::Escolher(ini, QStringLiteral("Emitente"), QStringLiteral("emit"));
  TEmit& e = nfe.Emit;
  e.CNPJCPF = s.Texto({"CNPJ", "CNPJCPF"});
  e.xNome = s.Texto({"Razao", "xNome"});
  e.xFant = s.Texto({"Fantasia", "xFant"});
  e.IE = s.Texto({"IE"});
  e.IEST = s.Texto({"IEST"});
  e.IM = s.Texto({"IM"});
  e.CNAE = s.Texto({"CNAE"});
  e.CRT = s.Codigo({"CRT"}, StrToCRT, QStringLiteral("3"));
  LerEnderecoIni(s, e.EnderEmit);
  nfe.Ide.cUF = s.Inteiro({"cUF"}, ConverterUFCodigo(e.EnderEmit.UF));
  nfe.Ide.cMunFG = s.Inteiro({"CidadeCod", "cMunFG"}, e.EnderEmit.cMun);
}

void LerAvulsaIni(const TIniTexto& ini, TNFe& nfe) {
  const Leitura s(ini, QStringLiteral("Avulsa"));
  if (s.Texto({"CNPJ"}).isEmpty()) return;
  TAvulsa& a = nfe.Avulsa;
  a.CNPJ = s.Texto({"CNPJ"});
  a.xOrgao = s.Texto({"xOrgao"});
  a.matr = s.Texto({"matr"});
  a.xAgente = s.Texto({"xAgente"});
  a.fone = s.Texto({"fone"});
  a.UF = s.Texto({"UF"});
  a.nDAR = s.Texto({"nDAR"});
  a.dEmi = s.Data({"dEmi"});
  a.vDAR = s.Numero({"vDAR"});
  a.repEmi = s.Texto({"repEmi"});
  a.dPag = s.Data({"dPag"});
}

void LerDestinatarioIni(const TIniTexto& ini, TNFe& nfe) {
  const Leitura s = Leitura::Escolher(ini, QStringLiteral("Destinatario"), QStringLiteral("dest"));
  TDest& d = nfe.Dest;
  d.idEstrangeiro = s.Texto({"idEstrangeiro"});
  d.CNPJCPF = s.Texto({"CNPJ", "CNPJCPF", "CPF"});
  d.xNome = s.Texto({"NomeRazao", "xNome"});
  d.indIEDest = s.Codigo({"indIEDest"}, StrToIndIEDest, QStringLiteral("1"));
  d.IE = s.Texto({"IE"});
  d.ISUF = s.Texto({"ISUF"});
  d.Email = s.Texto({"Email"});
  LerEnderecoIni(s, d.EnderDest);
}

void LerLocalIni(const TIniTexto& ini, const char* nome, TLocalNFe& l) {
  const Leitura s(ini, QString::fromLatin1(nome));
  const QString cnpjCpf = s.Texto({"CNPJ", "CPF", "CNPJCPF"});
  if (cnpjCpf.isEmpty()) return;
  l.CNPJCPF = cnpjCpf;
  l.xNome = s.Texto({"xNome"});
  l.xLgr = s.Texto({"xLgr"});
  l.nro = s.Texto({"nro"});
  l.xCpl = s.Texto({"xCpl"});
  l.xBairro = s.Texto({"xBairro"});
  l.xMun = s.Texto({"xMun"});
  l.UF = s.Texto({"UF"});
  l.Email = s.Texto({"Email"});
  l.IE = s.Texto({"IE"});
  l.cMun = s.Inteiro({"cMun"});
  l.CEP = s.Inteiro({"CEP"});
  l.cPais = s.Inteiro({"PaisCod", "cPais"}, 1058);
  l.xPais = s.Texto({"Pais", "xPais"}, QStringLiteral("BRASIL"));
  l.fone = s.Texto({"Fone"});
}

void LerAutXMLIni(const TIniTexto& ini, TNFe& nfe) {
  for (int n = 1; n <= kMaximoMembrosIniNFe; ++n) {
    const Leitura s = Leitura::Numerada(ini, "autXML", nullptr, {n});
    const QString digitos = ExtrairDigitos(s.Texto({"CNPJ", "CPF", "CNPJCPF"}));
    if (digitos.isEmpty()) return;
    nfe.autXML.New().CNPJCPF = digitos;
  }
}

void LerTotalIni(const TIniTexto& ini, TNFe& nfe) {
  const Leitura s(ini, QStringLiteral("Total"));
  TICMSTot& t = nfe.Total.ICMSTot;
  t.vBC = s.Numero({"BaseICMS", "vBC"});
  t.vICMS = s.Numero({"ValorICMS", "vICMS"});
  t.vICMSDeson = s.Numero({"vICMSDeson"});
  t.vFCP = s.Numero({"ValorFCP", "vFCP"});
  t.vBCST = s.Numero({"BaseICMSSubstituicao", "vBCST"});
  t.vST = s.Numero({"ValorICMSSubstituicao", "vST"});
  t.vFCPST = s.Numero({"ValorFCPST", "vFCPST"});
  t.vFCPSTRet = s.Numero({"ValorFCPSTRet", "vFCPSTRet"});
  t.vProd = s.Numero({"ValorProduto", "vProd"});
  t.vFrete = s.Numero({"ValorFrete", "vFrete"});
  t.vSeg = s.Numero({"ValorSeguro", "vSeg"});
  t.vDesc = s.Numero({"ValorDesconto", "vDesc"});
  t.vII = s.Numero({"ValorII", "vII"});
  t.vIPI = s.Numero({"ValorIPI", "vIPI"});
  t.vIPIDevol = s.Numero({"ValorIPIDevol", "vIPIDevol"});
  t.vPIS = s.Numero({"ValorPIS", "vPIS"});
  t.vCOFINS = s.Numero({"ValorCOFINS", "vCOFINS"});
  t.vOutro = s.Numero({"ValorOutrasDespesas", "vOutro"});
  t.vNF = s.Numero({"ValorNota", "vNF"});
  t.vTotTrib = s.Numero({"vTotTrib"});
  t.vFCPUFDest = s.Numero({"vFCPUFDest"});
  t.vICMSUFDest = s.Numero({"vICMSUFDest"});
  t.vICMSUFRemet = s.Numero({"vICMSUFRemet"});
}

// The older key in section Total wins over the key of ISSQNtot.
Decimal ValorServicosIni(const Leitura& total, const Leitura& s, const char* antiga, const char* chave) {
  if (const auto valor = total.Primeira({antiga})) return LerDecimalIniNFe(*valor);
  return s.Numero({chave});
}

void LerISSQNtotIni(const TIniTexto& ini, TNFe& nfe) {
  const Leitura total(ini, QStringLiteral("Total"));
  const Leitura s(ini, QStringLiteral("ISSQNtot"));
  TISSQNtot& t = nfe.Total.ISSQNtot;
  t.vServ = ValorServicosIni(total, s, "ValorServicos", "vServ");
  t.vBC = ValorServicosIni(total, s, "ValorBaseISS", "vBC");
  t.vISS = ValorServicosIni(total, s, "ValorISSQN", "vISS");
  t.vPIS = ValorServicosIni(total, s, "ValorPISISS", "vPIS");
  t.vCOFINS = ValorServicosIni(total, s, "ValorCONFINSISS", "vCOFINS");
  t.dCompet = s.Data({"dCompet"});
  t.vDeducao = s.Numero({"vDeducao"});
  t.vOutro = s.Numero({"vOutro"});
  t.vDescIncond = s.Numero({"vDescIncond"});
  t.vDescCond = s.Numero({"vDescCond"});
  t.vISSRet = s.Numero({"vISSRet"});
  t.cRegTrib = s.Codigo({"cRegTrib"}, StrToRegTribISSQN, QStringLiteral("1"));
}

void LerRetTribIni(const TIniTexto& ini, TNFe& nfe) {
  const Leitura s(ini, QStringLiteral("retTrib"));
  TretTrib& r = nfe.Total.retTrib;
  r = {s.Numero({"vRetPIS"}), s.Numero({"vRetCOFINS"}), s.Numero({"vRetCSLL"}), s.Numero({"vBCIRRF"}),
       s.Numero({"vIRRF"}), s.Numero({"vBCRetPrev"}), s.Numero({"vRetPrev"})};
}

void LerTransportadorIni(const TIniTexto& ini, TNFe& nfe) {
  const Leitura s = Leitura::Escolher(ini, QStringLiteral("Transportador"), QStringLiteral("transp"));
  TTransp& t = nfe.Transp;
  t.modFrete = s.Codigo({"FretePorConta", "modFrete"}, StrToModalidadeFrete, QStringLiteral("0"));
  t.Transporta = {s.Texto({"CNPJCPF"}),           s.Texto({"NomeRazao", "xNome"}), s.Texto({"IE"}),
                  s.Texto({"Endereco", "xEnder"}), s.Texto({"Cidade", "xMun"}),    s.Texto({"UF"})};
  t.retTransp = {s.Numero({"ValorServico", "vServ"}), s.Numero({"ValorBase", "vBCRet"}),
                 s.Numero({"Aliquota", "pICMSRet"}),  s.Numero({"Valor", "vICMSRet"}),
                 s.Texto({"CFOP"}),                   s.Inteiro({"CidadeCod", "cMunFG"})};
  t.veicTransp = {s.Texto({"Placa"}), s.Texto({"UFPlaca"}), s.Texto({"RNTC"})};
  t.vagao = s.Texto({"vagao"});
  t.balsa = s.Texto({"balsa"});
}

void LerVolumeIni(const TIniTexto& ini, const Leitura& s, int n, TNFe& nfe) {
    TVolCollectionItem& v = nfe.Transp.Vol.New();
    v.qVol = s.InteiroEstrito({"Quantidade", "qVol"});
    v.esp = s.Texto({"Especie", "esp"});
    v.marca = s.Texto({"Marca"});
    v.nVol = s.Texto({"Numeracao", "nVol"});
    v.pesoL = s.Numero({"PesoLiquido", "pesoL"});
    v.pesoB = s.Numero({"PesoBruto", "pesoB"});
    LerMembrosIniNFe([&](int k) { return Leitura::Numerada(ini, "lacres", "Lacre", {n, k}); },
                     [](const Leitura& l) { return l.Passa({"nLacre"}); },
                     [&](const Leitura& l, int) { v.Lacres.New().nLacre = l.Texto({"nLacre"}); });
}

void LerVolumesIni(const TIniTexto& ini, TNFe& nfe) {
  LerMembrosIniNFe([&](int n) { return Leitura::Numerada(ini, "Volume", "vol", {n}); },
                   [](const Leitura& s) { return s.Passa({"Quantidade", "qVol"}); },
                   [&](const Leitura& s, int n) { LerVolumeIni(ini, s, n, nfe); });
}

void LerCobrancaIni(const TIniTexto& ini, TNFe& nfe) {
  const Leitura f = Leitura::Escolher(ini, QStringLiteral("Fatura"), QStringLiteral("fat"));
  nfe.Cobr.Fat = {f.Texto({"Numero", "nFat"}), f.Numero({"ValorOriginal", "vOrig"}),
                  f.Numero({"ValorDesconto", "vDesc"}), f.Numero({"ValorLiquido", "vLiq"})};
  LerGrupoIniNFe(
      ini, "Duplicata", "dup", [](const Leitura& s) { return s.Passa({"Numero", "nDup"}); },
      [&](const Leitura& s) {
        nfe.Cobr.Dup.New() = {s.Texto({"Numero", "nDup"}), s.Data({"DataVencimento", "dVenc"}),
                              s.Numero({"Valor", "vDup"})};
      });
}

void LerPagamentosIni(const TIniTexto& ini, TNFe& nfe) {
  LerGrupoIniNFe(
      ini, "pag", nullptr, [](const Leitura& s) { return s.Passa({"tPag"}); },
      [&](const Leitura& s) {
        TpagCollectionItem& p = nfe.pag.New();
        p.tPag = s.Codigo({"tPag"}, StrToFormaPagamento, QString());
        p.vPag = s.Numero({"vPag"});
        p.indPag = s.Codigo({"indPag"}, StrToIndicadorPagamento, QStringLiteral("0"));
        p.tpIntegra = s.Codigo({"tpIntegra"}, StrToTpIntegra, QString());
        p.CNPJ = s.Texto({"CNPJ"});
        p.tBand = s.Codigo({"tBand"}, StrToBandeiraCartao, QStringLiteral("99"));
        p.cAut = s.Texto({"cAut"});
        nfe.pag.vTroco = s.Numero({"vTroco"});
      });
}

template <class Item, class Lista>
void LerObservacoesIni(const TIniTexto& ini, const char* nome, const char* alternativa, Lista& lista) {
  LerGrupoIniNFe(
      ini, nome, alternativa, [](const Leitura& s) { return s.Passa({"Campo", "xCampo"}); },
      [&](const Leitura& s) { lista.New() = Item{s.Texto({"Campo", "xCampo"}), s.Texto({"Texto", "xTexto"})}; });
}

void LerInfAdicIni(const TIniTexto& ini, TNFe& nfe) {
  const Leitura s = Leitura::Escolher(ini, QStringLiteral("DadosAdicionais"), QStringLiteral("infAdic"));
  TInfAdic& a = nfe.InfAdic;
  a.infAdFisco = s.Texto({"Fisco", "infAdFisco"});
  a.infCpl = s.Texto({"Complemento", "infCpl"});
  LerObservacoesIni<TobsContCollectionItem>(ini, "obsCont", "InfAdic", a.obsCont);
  LerObservacoesIni<TobsFiscoCollectionItem>(ini, "obsFisco", nullptr, a.obsFisco);
  LerGrupoIniNFe(
      ini, "procRef", nullptr, [](const Leitura& p) { return p.Passa({"nProc"}); },
      [&](const Leitura& p) {
        a.procRef.New() = {p.Texto({"nProc"}), p.Codigo({"indProc"}, StrToIndicadorProcesso, QStringLiteral("0"))};
      });
}

void LerExportaCompraIni(const TIniTexto& ini, TNFe& nfe) {
  const Leitura e(ini, QStringLiteral("exporta"));
  if (e.Passa({"UFembarq", "UFSaidaPais"}))
    nfe.exporta = {e.Texto({"UFembarq"}), e.Texto({"xLocEmbarq"}), e.Texto({"UFSaidaPais"}),
                   e.Texto({"xLocExporta"}), e.Texto({"xLocDespacho"})};
  const Leitura c(ini, QStringLiteral("compra"));
  if (c.NaoVazio({"xNEmp", "xPed", "xCont"}))
    nfe.compra = {c.Texto({"xNEmp"}), c.Texto({"xPed"}), c.Texto({"xCont"})};
}

void LerCanaIni(const TIniTexto& ini, TNFe& nfe) {
  const Leitura s(ini, QStringLiteral("cana"));
  TCana& c = nfe.cana;
  c.safra = s.Texto({"safra"});
  c.ref = s.Texto({"ref"});
  c.qTotMes = s.NumeroDouble({"qTotMes"});
  c.qTotAnt = s.NumeroDouble({"qTotAnt"});
  c.qTotGer = s.NumeroDouble({"qTotGer"});
  c.vFor = s.Numero({"vFor"});
  c.vTotDed = s.Numero({"vTotDed"});
  c.vLiqFor = s.Numero({"vLiqFor"});
  LerGrupoIniNFe(
      ini, "forDia", nullptr, [](const Leitura& d) { return d.Passa({"dia"}); },
      [&](const Leitura& d) { c.fordia.New() = {d.InteiroEstrito({"dia"}), d.Numero({"qtde"})}; });
  LerGrupoIniNFe(
      ini, "deduc", nullptr, [](const Leitura& d) { return d.Passa({"xDed"}); },
      [&](const Leitura& d) { c.deduc.New() = {d.Texto({"xDed"}), d.Numero({"vDed"})}; });
}

void LerRespTecIni(const TIniTexto& ini, TNFe& nfe) {
  const Leitura s(ini, QStringLiteral("infRespTec"));
  if (!s.Existe()) return;
  TinfRespTec& r = nfe.infRespTec;
  r.CNPJ = s.Texto({"CNPJ"});
  r.xContato = s.Texto({"xContato"});
  r.email = s.Texto({"email"});
  r.fone = s.Texto({"fone"});
}
}  // namespace

PadroesIniNFe PadroesIniNFeDaConfiguracao(const TConfiguracoesNFe& configuracoes, const QString& verProc) {
  return {configuracoes.Geral().VersaoDF, configuracoes.Geral().FormaEmissaoCodigo(),
          configuracoes.WebServices().Ambiente, verProc};
}

void LerIniNFe(TNFe& nfe, const QString& textoOuArquivo, const PadroesIniNFe& padroes) {
  const TIniTexto ini(textoOuArquivo);
  LerInfNFeIni(ini, nfe, padroes);
  LerIdeIni(ini, nfe, padroes);
  LerReferenciasIni(ini, nfe);
  LerEmitenteIni(ini, nfe);
  LerAvulsaIni(ini, nfe);
  LerDestinatarioIni(ini, nfe);
  LerLocalIni(ini, "Retirada", nfe.Retirada);
  LerLocalIni(ini, "Entrega", nfe.Entrega);
  LerAutXMLIni(ini, nfe);
  LerItensIniNFe(ini, nfe);
  LerTotalIni(ini, nfe);
  LerISSQNtotIni(ini, nfe);
  LerRetTribIni(ini, nfe);
  LerTransportadorIni(ini, nfe);
  LerGrupoIniNFe(
      ini, "Reboque", nullptr, [](const Leitura& s) { return s.Passa({"placa"}); },
      [&](const Leitura& s) { nfe.Transp.Reboque.New() = {s.Texto({"placa"}), s.Texto({"UF"}), s.Texto({"RNTC"})}; });
  LerVolumesIni(ini, nfe);
  LerCobrancaIni(ini, nfe);
  LerPagamentosIni(ini, nfe);
  LerInfAdicIni(ini, nfe);
  LerExportaCompraIni(ini, nfe);
  LerCanaIni(ini, nfe);
  LerRespTecIni(ini, nfe);
}
