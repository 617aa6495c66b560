// The groups after the items: totals, transport, billing and payments.
#include "nfe/model/estados.h"
#include "nfe/model/documentos_nfe.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/model/nfe_escritor.h"
#include "nfe/model/nfe_escritor_campos.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/model/validacoes_campos.h"

using namespace nfe_escritor;

namespace {
using TcTot = TnfTipoCampo;

// One amount of a totals group; written from a layout version on.
template <class TGrupoTot>
struct ValorTotalTot {
  const char16_t* tag;
  const char16_t* id;
  int ocorrencias;
  double desdeVersao;
  Decimal TGrupoTot::*valor;
  const char16_t* descricao;
};

template <class TGrupoTot, std::size_t N>
void EscreverValoresTot(TGerador& g, const TGrupoTot& grupo, const ValorTotalTot<TGrupoTot> (&valores)[N], double versao) {
  for (const auto& v : valores)
    if (versao >= v.desdeVersao) Campo(g, TcTot::tcDe2, v.id, v.tag, 1, 15, v.ocorrencias, grupo.*(v.valor), v.descricao);
}

const ValorTotalTot<TICMSTot> kICMSTot[] = {
    {u"vBC", u"W03", 1, 0, &TICMSTot::vBC, u"Valor da BC do ICMS"},
    {u"vICMS", u"W04", 1, 0, &TICMSTot::vICMS, u"Valor do ICMS"},
    {u"vICMSDeson", u"W04a", 1, 3.10, &TICMSTot::vICMSDeson, u"Valor do ICMS Desoneração"},
    {u"vFCPUFDest", u"W04c", 0, 3.10, &TICMSTot::vFCPUFDest, u"Valor do ICMS"},
    {u"vICMSUFDest", u"W04e", 0, 3.10, &TICMSTot::vICMSUFDest, u"Valor do ICMS"},
    {u"vICMSUFRemet", u"W04g", 0, 3.10, &TICMSTot::vICMSUFRemet, u"Valor do ICMS"},
    {u"vFCP", u"W04h", 1, 4, &TICMSTot::vFCP, u"Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
    {u"vBCST", u"W05", 1, 0, &TICMSTot::vBCST, u"Valor da BC do ICMS ST"},
    {u"vST", u"W06", 1, 0, &TICMSTot::vST, u"Valor TOTAL Icms substituição Tributária"},
    {u"vFCPST", u"W06a", 1, 4, &TICMSTot::vFCPST, u"Valor do FCP retido por Substituição Tributária"},
    {u"vFCPSTRet", u"W06b", 1, 4, &TICMSTot::vFCPSTRet, u"Valor do FCP retido por Substituição Tributária"},
    {u"vProd", u"W07", 1, 0, &TICMSTot::vProd, u"Valor Total Bruto dos Produtos ou Serviços"},
    {u"vFrete", u"W08", 1, 0, &TICMSTot::vFrete, u"Valor Total do Frete"},
    {u"vSeg", u"W09", 1, 0, &TICMSTot::vSeg, u"Valor Total do Seguro"},
    {u"vDesc", u"W10", 1, 0, &TICMSTot::vDesc, u"Valor do desconto"},
    {u"vII", u"W11", 1, 0, &TICMSTot::vII, u"Valor do Imposto de Importação"},
    {u"vIPI", u"W12", 1, 0, &TICMSTot::vIPI, u"Valor do Imposto sobre Produtos Industrializados"},
    {u"vIPIDevol", u"W12a", 1, 4, &TICMSTot::vIPIDevol, u"Valor do IPI Devolvido"},
    {u"vPIS", u"W13", 1, 0, &TICMSTot::vPIS, u"Valor do PIS"},
    {u"vCOFINS", u"W14", 1, 0, &TICMSTot::vCOFINS, u"Valor do COFINS"},
    {u"vOutro", u"W15", 1, 0, &TICMSTot::vOutro, u"Outras Despesas Acessórias"},
    {u"vNF", u"W16", 1, 0, &TICMSTot::vNF, u"Valor Total do DF-e"},
    {u"vTotTrib", u"W16a", 0, 0, &TICMSTot::vTotTrib, u"Valor Aproximado Total de Tributos"},
};

const char16_t* const kDescricaoServicoTot =
    u"Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do Serviço";

// The five amounts that call for the group; the others alone do not.
const ValorTotalTot<TISSQNtot> kISSQNtotBase[] = {
    {u"vServ", u"W18", 0, 0, &TISSQNtot::vServ, kDescricaoServicoTot},
    {u"vBC", u"W19", 0, 0, &TISSQNtot::vBC, u"Valor da BC do ICMS"},
    {u"vISS", u"W20", 0, 0, &TISSQNtot::vISS, u"Valor do Imposto sobre Serviço"},
    {u"vPIS", u"W21", 0, 0, &TISSQNtot::vPIS, u"Valor do PIS"},
    {u"vCOFINS", u"W22", 0, 0, &TISSQNtot::vCOFINS, u"Valor do COFINS"},
};

const ValorTotalTot<TISSQNtot> kISSQNtotDeducoes[] = {
    {u"vDeducao", u"W22b", 0, 3.10, &TISSQNtot::vDeducao, u"Valor da Dedução"},
    {u"vOutro", u"W22c", 0, 3.10, &TISSQNtot::vOutro, u"Valor Outras Deduções"},
    {u"vDescIncond", u"W22d", 0, 3.10, &TISSQNtot::vDescIncond, u"Valor Desconto Incondicionado"},
    {u"vDescCond", u"W22e", 0, 3.10, &TISSQNtot::vDescCond, u"Valor Desconto Condicionado"},
    {u"vISSRet", u"W22f", 0, 3.10, &TISSQNtot::vISSRet, u"Valor Retenção ISS"},
};

const ValorTotalTot<TretTrib> kRetTrib[] = {
    {u"vRetPIS", u"W24", 0, 0, &TretTrib::vRetPIS, u"Valor Retido do PIS"},
    {u"vRetCOFINS", u"W25", 0, 0, &TretTrib::vRetCOFINS, u"Valor Retido do COFINS"},
    {u"vRetCSLL", u"W26", 0, 0, &TretTrib::vRetCSLL, u"Valor Retido da CONTRIBUIÇÃO SOCIAL SOBRE O LUCRO LÍQUIDO"},
    {u"vBCIRRF", u"W27", 0, 0, &TretTrib::vBCIRRF, u"Base de Cálculo do IRRF"},
    {u"vIRRF", u"W28", 0, 0, &TretTrib::vIRRF, u"Valor do Imposto de Renda Retido na Fonte"},
    {u"vBCRetPrev", u"W29", 0, 0, &TretTrib::vBCRetPrev, u"Base de Cálculo da Retenção da Previdência Social"},
    {u"vRetPrev", u"W30", 0, 0, &TretTrib::vRetPrev, u"Valor da Retenção da Previdência Social"},
};

template <class TGrupoTot, std::size_t N>
bool AlgumPositivoTot(const TGrupoTot& grupo, const ValorTotalTot<TGrupoTot> (&valores)[N]) {
  for (const auto& v : valores)
    if (Positivo(grupo.*(v.valor))) return true;
  return false;
}

const char16_t* const kDescricaoSiglaTot = u"Sigla da UF";

// A vehicle's or trailer's state: required, and checked even when empty.
void UFVeiculoTot(TGerador& g, const char16_t* id, const QString& uf) {
  Campo(g, TcTot::tcStr, id, u"UF", 2, 2, 1, uf, kDescricaoSiglaTot);
  if (!VerificarUF(uf)) Alerta(g, id, u"UF", kDescricaoSiglaTot, ConteudoInvalido());
}

bool CartaoTot(TnfFormaPagamento forma) {
  return forma == TnfFormaPagamento::fpCartaoCredito || forma == TnfFormaPagamento::fpCartaoDebito;
}

void EscreverPagamentoTot(TGerador& g, const TpagCollectionItem& p) {
  Campo(g, TcTot::tcStr, u"YA02", u"tPag", 2, 2, 1, FormaPagamentoToStr(p.tPag), u"Forma de Pagamento");
  Campo(g, TcTot::tcDe2, u"YA03", u"vPag", 1, 15, 1, p.vPag, u"Valor do Pagamento");
  if (!CartaoTot(p.tPag) || (p.CNPJ.isEmpty() && p.tpIntegra == TtpIntegra::tiNaoInformado)) return;
  Grupo(g, u"card");
  g.IDNivel = QStringLiteral("YA");
  Campo(g, TcTot::tcStr, u"YA04a", u"tpIntegra", 1, 1, 1, TpIntegraToStr(p.tpIntegra),
        u"Tipo de Integração para pagamento");
  if (!p.CNPJ.isEmpty()) {
    Campo(g, TcTot::tcStr, u"YA05", u"CNPJ", 14, 14, 0, p.CNPJ, u"CNPJ(MF)");
    Campo(g, TcTot::tcStr, u"YA06", u"tBand", 2, 2, 0, BandeiraCartaoToStr(p.tBand),
          u"Bandeira da Operadora de Cartão");
    Campo(g, TcTot::tcStr, u"YA07", u"cAut", 1, 20, 0, p.cAut, u"Número da Autorização");
  }
  Grupo(g, u"/card");
}
}  // namespace

void TNFeW::GerarGrupoTotal() {
  Grupo(Gerador, u"total", u"W01");
  GerarGrupoICMSTot();
  GerarGrupoISSQNtot();
  GerarGrupoRetTrib();
  Grupo(Gerador, u"/total");
}

void TNFeW::GerarGrupoICMSTot() {
  Grupo(Gerador, u"ICMSTot", u"W02");
  EscreverValoresTot(Gerador, NFe.Total.ICMSTot, kICMSTot, NFe.infNFe.Versao());
  Grupo(Gerador, u"/ICMSTot");
}

void TNFeW::GerarGrupoISSQNtot() {
  const TISSQNtot& iss = NFe.Total.ISSQNtot;
  if (!AlgumPositivoTot(iss, kISSQNtotBase)) return;
  const double versao = NFe.infNFe.Versao();
  Grupo(Gerador, u"ISSQNtot", u"W17");
  EscreverValoresTot(Gerador, iss, kISSQNtotBase, versao);
  if (versao >= 3.10) {
    Campo(Gerador, TcTot::tcDat, u"W22a", u"dCompet", 10, 10, 1, iss.dCompet, u"Data da Prestação do Serviço");
    EscreverValoresTot(Gerador, iss, kISSQNtotDeducoes, versao);
    if (iss.cRegTrib != TnfRegTribISSQN::RTISSNenhum)
      Campo(Gerador, TcTot::tcStr, u"W22g", u"cRegTrib", 1, 1, 0, RegTribISSQNToStr(iss.cRegTrib),
            u"Código do Regime Especial de Tributação");
  }
  Grupo(Gerador, u"/ISSQNtot");
}

void TNFeW::GerarGrupoRetTrib() {
  const TretTrib& ret = NFe.Total.retTrib;
  if (!AlgumPositivoTot(ret, kRetTrib)) return;
  Grupo(Gerador, u"retTrib", u"W23");
  EscreverValoresTot(Gerador, ret, kRetTrib, NFe.infNFe.Versao());
  Grupo(Gerador, u"/retTrib");
}

void TNFeW::GerarGrupoTransp() {
  const TTransp& t = NFe.Transp;
  Grupo(Gerador, u"transp", u"X01");
  Campo(Gerador, TcTot::tcStr, u"X02", u"modFrete", 1, 1, 1, ModalidadeFreteToStr(t.modFrete),
        u"Modalidade do Frete");
  GerarGrupoTransporta();
  GerarGrupoRetTransp();
  GerarGrupoVeicTransp();
  GerarGrupoReboque();
  Campo(Gerador, TcTot::tcStr, u"X25a", u"vagao", 1, 20, 0, t.vagao, u"Identificação do vagão");
  Campo(Gerador, TcTot::tcStr, u"X25b", u"balsa", 1, 20, 0, t.balsa, u"Identificação da balsa");
  GerarGrupoVol();
  Grupo(Gerador, u"/transp");
}

void TNFeW::GerarGrupoTransporta() {
  const TTransporta& t = NFe.Transp.Transporta;
  if (Branco(t.CNPJCPF) && Branco(t.xNome) && Branco(t.IE) && Branco(t.xEnder) && Branco(t.xMun) && Branco(t.UF))
    return;
  Grupo(Gerador, u"transporta", u"X03");
  if (!Branco(t.CNPJCPF))
    Gerador.wCampoCNPJCPF(QStringLiteral("X04"), QStringLiteral("X05"), t.CNPJCPF, true, true);
  Campo(Gerador, TcTot::tcStr, u"X06", u"xNome", 1, 60, 0, t.xNome, u"Razão Social ou Nome");
  if (t.IE.trimmed() == u"ISENTO") {
    Campo(Gerador, TcTot::tcStr, u"X07", u"IE", 2, 14, 0, t.IE, u"Inscrição Estadual");
  } else {
    Campo(Gerador, TcTot::tcStr, u"X07", u"IE", 2, 14, 0, ExtrairDigitos(t.IE), u"Inscrição Estadual");
    if (Opcoes.ValidarInscricoes() && !t.IE.isEmpty() && !VerificarIE(t.IE, t.UF))
      Alerta(Gerador, u"X07", u"IE", u"Inscrição Estadual", ConteudoInvalido());
  }
  Campo(Gerador, TcTot::tcStr, u"X08", u"xEnder", 1, 60, 0, t.xEnder, u"Endereço Completo");
  Campo(Gerador, TcTot::tcStr, u"X09", u"xMun", 1, 60, 0, t.xMun, u"Nome do Município");
  if (!Branco(t.UF)) {
    Campo(Gerador, TcTot::tcStr, u"X10", u"UF", 1, 2, 0, t.UF, kDescricaoSiglaTot);
    if (!VerificarUF(t.UF)) Alerta(Gerador, u"X10", u"UF", kDescricaoSiglaTot, ConteudoInvalido());
  }
  Grupo(Gerador, u"/transporta");
}

void TNFeW::GerarGrupoRetTransp() {
  const TretTransp& r = NFe.Transp.retTransp;
  if (!Positivo(r.vServ) && !Positivo(r.vBCRet) && !Positivo(r.pICMSRet) && !Positivo(r.vICMSRet) && Branco(r.CFOP) &&
      r.cMunFG <= 0)
    return;
  Grupo(Gerador, u"retTransp", u"X11");
  Campo(Gerador, TcTot::tcDe2, u"X12", u"vServ", 1, 15, 1, r.vServ, kDescricaoServicoTot);
  Campo(Gerador, TcTot::tcDe2, u"X13", u"vBCRet", 1, 15, 1, r.vBCRet, u"BC da Retenção do ICMS");
  Campo(Gerador, TcTot::tcDe2, u"X14", u"pICMSRet", 1, 5, 1, r.pICMSRet, u"Alíquota da Retenção");
  Campo(Gerador, TcTot::tcDe2, u"X15", u"vICMSRet", 1, 15, 1, r.vICMSRet, u"Valor do ICMS Retido");
  Campo(Gerador, TcTot::tcEsp, u"X16", u"CFOP", 4, 4, 1, ExtrairDigitos(r.CFOP), u"CFOP");
  Campo(Gerador, TcTot::tcStr, u"X17", u"cMunFG", 7, 7, 1, QString::number(r.cMunFG), u"Código do Município FG");
  if (!VerificarCodigoMunicipio(r.cMunFG))
    Alerta(Gerador, u"X17", u"cMunFG", u"Código do Município FG", ConteudoInvalido());
  Grupo(Gerador, u"/retTransp");
}

void TNFeW::GerarGrupoVeicTransp() {
  const TveicTransp& v = NFe.Transp.veicTransp;
  if (Branco(v.placa) && Branco(v.UF) && Branco(v.RNTC)) return;
  Grupo(Gerador, u"veicTransp", u"X18");
  Campo(Gerador, TcTot::tcStr, u"X19", u"placa", 6, 7, 1, v.placa, u"Placa do Veículo");
  UFVeiculoTot(Gerador, u"X20", v.UF);
  Campo(Gerador, TcTot::tcStr, u"X21", u"RNTC", 1, 20, 0, v.RNTC,
        u"Registro Nacional de Transportador de Carga (ANTT)");
  Grupo(Gerador, u"/veicTransp");
}

void TNFeW::GerarGrupoReboque() {
  LimiteOcorrencias(Gerador, NFe.Transp.Reboque.Count(), 5, u"X22", u"reboque", u"Reboque");
  for (const TreboqueCollectionItem& r : NFe.Transp.Reboque) {
    Grupo(Gerador, u"reboque", u"X22");
    Campo(Gerador, TcTot::tcStr, u"X23", u"placa", 6, 7, 1, r.placa, u"Placa do Veículo");
    UFVeiculoTot(Gerador, u"X24", r.UF);
    Campo(Gerador, TcTot::tcStr, u"X25", u"RNTC", 1, 20, 0, r.RNTC,
          u"Registro Nacional de Transportador de Carga (ANTT)");
    Grupo(Gerador, u"/reboque");
  }
}

void TNFeW::GerarGrupoVol() {
  for (int i = 0; i < NFe.Transp.Vol.Count(); ++i) {
    const TVolCollectionItem& v = NFe.Transp.Vol.Items(i);
    Grupo(Gerador, u"vol", u"X26");
    Campo(Gerador, TcTot::tcInt, u"X27", u"qVol", 1, 15, 1, qint64(v.qVol), u"Quantidade de volumes transportados");
    Campo(Gerador, TcTot::tcStr, u"X28", u"esp", 1, 60, 0, v.esp, u"Espécie dos volumes transportados");
    Campo(Gerador, TcTot::tcStr, u"X29", u"marca", 1, 60, 0, v.marca, u"Marca dos volumes transportados");
    Campo(Gerador, TcTot::tcStr, u"X30", u"nVol", 1, 60, 0, v.nVol, u"Numeração dos volumes transportados");
    Campo(Gerador, TcTot::tcDe3, u"X31", u"pesoL", 1, 15, 0, v.pesoL, u"Peso Líquido (em kg)");
    Campo(Gerador, TcTot::tcDe3, u"X32", u"pesoB", 1, 15, 0, v.pesoB, u"Peso Bruto (em kg)");
    GerarGrupoLacres(i);
    Grupo(Gerador, u"/vol");
  }
}

void TNFeW::GerarGrupoLacres(int i) {
  for (const TLacresCollectionItem& l : NFe.Transp.Vol.Items(i).Lacres) {
    // From 3.10 on a seal is a field of the volume's TXT records.
    if (NFe.infNFe.Versao() >= 3) {
      Grupo(Gerador, u"lacres");
      Gerador.IDNivel = QStringLiteral("X26");
    } else {
      Grupo(Gerador, u"lacres", u"X33");
    }
    Campo(Gerador, TcTot::tcStr, u"X34", u"nLacre", 1, 60, 1, l.nLacre, u"Número dos Lacres");
    Grupo(Gerador, u"/lacres");
  }
}

namespace {
bool FaturaPresenteTot(const TFat& f) {
  return !Branco(f.nFat) || Positivo(f.vOrig) || Positivo(f.vDesc) || Positivo(f.vLiq);
}
}  // namespace

void TNFeW::GerarGrupoCobr() {
  if (!FaturaPresenteTot(NFe.Cobr.Fat) && NFe.Cobr.Dup.Count() == 0) return;
  Grupo(Gerador, u"cobr", u"Y01");
  if (FaturaPresenteTot(NFe.Cobr.Fat)) GerarGrupoFat();
  GerarGrupoDup();
  Grupo(Gerador, u"/cobr");
}

void TNFeW::GerarGrupoFat() {
  const TFat& f = NFe.Cobr.Fat;
  const int ocorrencias = Opcoes.CamposFatObrigatorios && NFe.infNFe.Versao() >= 4 ? 1 : 0;
  Grupo(Gerador, u"fat", u"Y02");
  Campo(Gerador, TcTot::tcStr, u"Y03", u"nFat", 1, 60, ocorrencias, f.nFat, u"Número da fatura");
  Campo(Gerador, TcTot::tcDe2, u"Y04", u"vOrig", 1, 15, ocorrencias, f.vOrig, u"Valor Original da Fatura");
  Campo(Gerador, TcTot::tcDe2, u"Y05", u"vDesc", 1, 15, ocorrencias, f.vDesc, u"Valor do desconto");
  Campo(Gerador, TcTot::tcDe2, u"Y06", u"vLiq", 1, 15, ocorrencias, f.vLiq, u"Valor Líquido da Fatura");
  Grupo(Gerador, u"/fat");
}

void TNFeW::GerarGrupoDup() {
  const int ocorrencias = NFe.infNFe.Versao() >= 4 ? 1 : 0;
  for (const TDupCollectionItem& d : NFe.Cobr.Dup) {
    Grupo(Gerador, u"dup", u"Y07");
    Campo(Gerador, TcTot::tcStr, u"Y08", u"nDup", 1, 60, ocorrencias, d.nDup, u"Número da duplicata");
    Campo(Gerador, TcTot::tcDat, u"Y09", u"dVenc", 10, 10, ocorrencias, d.dVenc, u"Data de vencimento");
    Campo(Gerador, TcTot::tcDe2, u"Y10", u"vDup", 1, 15, 1, d.vDup, u"Valor da duplicata");
    Grupo(Gerador, u"/dup");
  }
  LimiteOcorrencias(Gerador, NFe.Cobr.Dup.Count(), 120, u"Y07", u"dup", u"Numero do item");
}

void TNFeW::GerarGrupoPag() {
  const bool detalhado = NFe.infNFe.Versao() >= 4;
  // In the TXT each payment is one YA record, its card data included.
  if (detalhado) Grupo(Gerador, u"pag");
  for (const TpagCollectionItem& p : NFe.pag) {
    if (detalhado) {
      Grupo(Gerador, u"detPag", u"YA");
      Campo(Gerador, TcTot::tcStr, u"YA01b", u"indPag", 1, 1, 0, IndicadorPagamentoToStr(p.indPag),
            u"Indicador da forma de pagamento");
    } else {
      Grupo(Gerador, u"pag", u"YA");
    }
    EscreverPagamentoTot(Gerador, p);
    Grupo(Gerador, detalhado ? u"/detPag" : u"/pag");
  }
  LimiteOcorrencias(Gerador, NFe.pag.Count(), 100, u"YA01", u"pag", u"");
  if (!detalhado) return;
  if (NFe.pag.vTroco > Decimal()) Gerador.gtNivel(QStringLiteral("YA09"));
  Campo(Gerador, TcTot::tcDe2, u"YA09", u"vTroco", 1, 15, 0, NFe.pag.vTroco, u"Valor do Pagamento");
  Grupo(Gerador, u"/pag");
}
