// The groups after the items as the reader takes them: totals, transport,
// billing and payments.
#include "foundation/erros.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/model/nfe_leitor.h"
#include "nfe/model/nfe_leitor_campos.h"
#include "nfe/model/valor_campo.h"

using namespace nfe_leitor;

namespace {
template <class TGrupoLido>
struct ValorLidoTot {
  const char* tag;
  Decimal TGrupoLido::*valor;
};

template <class TGrupoLido, std::size_t N>
void LerValoresTotLeitor(TLeitor& l, TGrupoLido& grupo, const ValorLidoTot<TGrupoLido> (&valores)[N]) {
  for (const auto& v : valores) grupo.*(v.valor) = Dec(l, v.tag);
}

const ValorLidoTot<TICMSTot> kICMSTotLeitor[] = {
    {"vBC", &TICMSTot::vBC},         {"vICMS", &TICMSTot::vICMS},           {"vICMSDeson", &TICMSTot::vICMSDeson},
    {"vFCPUFDest", &TICMSTot::vFCPUFDest}, {"vICMSUFDest", &TICMSTot::vICMSUFDest},
    {"vICMSUFRemet", &TICMSTot::vICMSUFRemet}, {"vFCP", &TICMSTot::vFCP},  {"vBCST", &TICMSTot::vBCST},
    {"vST", &TICMSTot::vST},         {"vFCPST", &TICMSTot::vFCPST},         {"vFCPSTRet", &TICMSTot::vFCPSTRet},
    {"vProd", &TICMSTot::vProd},     {"vFrete", &TICMSTot::vFrete},         {"vSeg", &TICMSTot::vSeg},
    {"vDesc", &TICMSTot::vDesc},     {"vII", &TICMSTot::vII},               {"vIPI", &TICMSTot::vIPI},
    {"vIPIDevol", &TICMSTot::vIPIDevol}, {"vPIS", &TICMSTot::vPIS},         {"vCOFINS", &TICMSTot::vCOFINS},
    {"vOutro", &TICMSTot::vOutro},   {"vNF", &TICMSTot::vNF},               {"vTotTrib", &TICMSTot::vTotTrib},
};

const ValorLidoTot<TISSQNtot> kISSQNtotLeitor[] = {
    {"vServ", &TISSQNtot::vServ}, {"vBC", &TISSQNtot::vBC}, {"vISS", &TISSQNtot::vISS},
    {"vPIS", &TISSQNtot::vPIS},   {"vCOFINS", &TISSQNtot::vCOFINS},
};

const ValorLidoTot<TISSQNtot> kISSQNtotDeducoesLeitor[] = {
    {"vDeducao", &TISSQNtot::vDeducao},   {"vOutro", &TISSQNtot::vOutro}, {"vDescIncond", &TISSQNtot::vDescIncond},
    {"vDescCond", &TISSQNtot::vDescCond}, {"vISSRet", &TISSQNtot::vISSRet},
};

const ValorLidoTot<TretTrib> kRetTribLeitor[] = {
    {"vRetPIS", &TretTrib::vRetPIS}, {"vRetCOFINS", &TretTrib::vRetCOFINS}, {"vRetCSLL", &TretTrib::vRetCSLL},
    {"vBCIRRF", &TretTrib::vBCIRRF}, {"vIRRF", &TretTrib::vIRRF},           {"vBCRetPrev", &TretTrib::vBCRetPrev},
    {"vRetPrev", &TretTrib::vRetPrev},
};

// A vehicle or a trailer.
template <class TVeiculo>
void LerVeiculoTot(TLeitor& l, TVeiculo& v) {
  v.placa = Str(l, "placa");
  v.UF = Str(l, "UF");
  v.RNTC = Str(l, "RNTC");
}
}  // namespace

void TNFeR::LerTotal() {
  if (!Grupo(Leitor, 1, "total")) return;
  TTotal& t = NFe.Total;
  if (Grupo(Leitor, 2, "ICMSTot")) LerValoresTotLeitor(Leitor, t.ICMSTot, kICMSTotLeitor);
  if (Grupo(Leitor, 2, "ISSQNtot")) {
    LerValoresTotLeitor(Leitor, t.ISSQNtot, kISSQNtotLeitor);
    if (NFe.infNFe.Versao() >= 3) {
      t.ISSQNtot.dCompet = Data(Leitor, "dCompet");
      LerValoresTotLeitor(Leitor, t.ISSQNtot, kISSQNtotDeducoesLeitor);
      t.ISSQNtot.cRegTrib = Enum(Leitor, StrToRegTribISSQN, "cRegTrib");
    }
  }
  if (Grupo(Leitor, 2, "retTrib")) LerValoresTotLeitor(Leitor, t.retTrib, kRetTribLeitor);
}

void TNFeR::LerTransp() {
  if (!Grupo(Leitor, 1, "transp")) return;
  TTransp& t = NFe.Transp;
  t.modFrete = Enum(Leitor, StrToModalidadeFrete, "modFrete");
  t.vagao = Str(Leitor, "vagao");
  t.balsa = Str(Leitor, "balsa");
  if (Grupo(Leitor, 2, "transporta")) {
    TTransporta& p = t.Transporta;
    p.CNPJCPF = CNPJCPF(Leitor);
    p.xNome = Str(Leitor, "xNome");
    p.IE = Str(Leitor, "IE");
    p.xEnder = Str(Leitor, "xEnder");
    p.xMun = Str(Leitor, "xMun");
    p.UF = Str(Leitor, "UF");
  }
  if (Grupo(Leitor, 2, "retTransp")) {
    TretTransp& r = t.retTransp;
    r.vServ = Dec(Leitor, "vServ");
    r.vBCRet = Dec(Leitor, "vBCRet");
    r.pICMSRet = Dec(Leitor, "pICMSRet");
    r.vICMSRet = Dec(Leitor, "vICMSRet");
    r.CFOP = Esp(Leitor, "CFOP");
    // Missing or not a number: the conversion error.
    r.cMunFG = static_cast<int>(TextoParaInteiroEstrito(Str(Leitor, "cMunFG")));
  }
  if (Grupo(Leitor, 2, "veicTransp")) LerVeiculoTot(Leitor, t.veicTransp);
  t.Reboque.Clear();
  for (int i = 1; Grupo(Leitor, 2, "reboque", i); ++i) LerVeiculoTot(Leitor, t.Reboque.New());
  LerVolumes();
}

void TNFeR::LerVolumes() {
  TVolCollection& volumes = NFe.Transp.Vol;
  volumes.Clear();
  for (int i = 1; Grupo(Leitor, 2, "vol", i); ++i) {
    TVolCollectionItem& v = volumes.New();
    v.qVol = Int(Leitor, "qVol");
    v.esp = Str(Leitor, "esp");
    v.marca = Str(Leitor, "marca");
    v.nVol = Str(Leitor, "nVol");
    v.pesoL = Dec(Leitor, "pesoL");
    v.pesoB = Dec(Leitor, "pesoB");
    for (int j = 1; Grupo(Leitor, 3, "lacres", j); ++j) v.Lacres.New().nLacre = Str(Leitor, "nLacre");
  }
}

// The invoice and the instalments are searched in the whole document, but
// only when the billing group is there.
void TNFeR::LerCobr() {
  if (!Grupo(Leitor, 1, "cobr")) return;
  if (Grupo(Leitor, 1, "fat")) {
    TFat& f = NFe.Cobr.Fat;
    f.nFat = Str(Leitor, "nFat");
    f.vOrig = Dec(Leitor, "vOrig");
    f.vDesc = Dec(Leitor, "vDesc");
    f.vLiq = Dec(Leitor, "vLiq");
  }
  NFe.Cobr.Dup.Clear();
  qsizetype posicao = 0;
  while (!Leitor.rExtraiSeguinte(1, QStringLiteral("dup"), posicao).isEmpty()) {
    TDupCollectionItem& d = NFe.Cobr.Dup.New();
    d.nDup = Str(Leitor, "nDup");
    d.dVenc = Data(Leitor, "dVenc");
    d.vDup = Dec(Leitor, "vDup");
  }
}

// From layout 4.00 the payments are detPag inside one pag with the change;
// in 3.10 each payment is a pag of its own; below 3.00 the list is left
// as it was.
void TNFeR::LerPag() {
  const double versao = NFe.infNFe.Versao();
  if (versao < 3) return;
  TpagCollection& lista = NFe.pag;
  lista.Clear();
  if (versao >= 4 && Grupo(Leitor, 1, "pag")) lista.vTroco = Dec(Leitor, "vTroco");
  const char* repetido = versao >= 4 ? "detPag" : "pag";
  for (int i = 1; Grupo(Leitor, 1, repetido, i); ++i) {
    TpagCollectionItem& p = lista.New();
    p.indPag = Enum(Leitor, StrToIndicadorPagamento, "indPag");
    p.tPag = Enum(Leitor, StrToFormaPagamento, "tPag");
    p.vPag = Dec(Leitor, "vPag");
    if (Grupo(Leitor, 2, "card")) {
      p.tpIntegra = Enum(Leitor, StrToTpIntegra, "tpIntegra");
      p.CNPJ = Str(Leitor, "CNPJ");
      p.tBand = Enum(Leitor, StrToBandeiraCartao, "tBand");
      p.cAut = Str(Leitor, "cAut");
    }
  }
}
