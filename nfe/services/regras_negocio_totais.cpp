// The items' sums against the document's totals, the document total
// computed again, and the payments against it.
#include "nfe/services/regras_negocio_apoio.h"

namespace regras_negocio {
namespace {
using FP = TnfFormaPagamento;

// What the items that add to the total add up to, and the flags read over
// every item.
struct SomasItens {
  Decimal vTotTrib, vBC, vICMS, vICMSDeson, vBCST, vICMSST, vFCP, vFCPST, vFCPSTRet;
  Decimal vFrete, vSeg, vDesc, vOutro, vII, vIPI, vPIS, vCOFINS, vBCISSQN, vIPIDevol;
  Decimal vProd;
  bool faturamentoDireto = false;
  bool importacao = false;
};

void SomarItem(SomasItens& s, const TDetCollectionItem& d, bool ajuste) {
  const TICMS& icms = d.Imposto.ICMS;
  const TProd& p = d.Prod;
  s.vTotTrib += d.Imposto.vTotTrib;
  s.vBC += icms.vBC;
  s.vICMS += icms.vICMS;
  s.vICMSDeson += icms.vICMSDeson;
  s.vBCST += icms.vBCST;
  s.vICMSST += icms.vICMSST;
  s.vFCP += icms.vFCP;
  s.vFCPST += icms.vFCPST;
  s.vFCPSTRet += icms.vFCPSTRet;
  s.vFrete += p.vFrete;
  s.vSeg += p.vSeg;
  s.vDesc += p.vDesc;
  s.vOutro += p.vOutro;
  s.vII += d.Imposto.II.vII;
  s.vIPI += d.Imposto.IPI.vIPI;
  s.vPIS += d.Imposto.PIS.vPIS;
  s.vCOFINS += d.Imposto.COFINS.vCOFINS;
  s.vBCISSQN += d.Imposto.ISSQN.vBC;
  s.vIPIDevol += d.vIPIDevol;
  // Services (NCM "00") are not goods, except in an adjustment document.
  if (p.NCM != QLatin1String("00") || ajuste) s.vProd += p.vProd;
}

SomasItens SomarItens(const TNFe& nfe) {
  SomasItens s;
  const bool ajuste = nfe.Ide.finNFe == TnfFinalidadeNFe::fnAjuste;
  for (const TDetCollectionItem& d : nfe.Det) {
    if (d.Prod.IndTot == TnfIndicadorTotal::itSomaTotalNFe) SomarItem(s, d, ajuste);
    if (d.Prod.veicProd.tpOP == TnfTipoOperacao::toFaturamentoDireto) s.faturamentoDireto = true;
    if (d.Prod.CFOP().startsWith(u'3')) s.importacao = true;
  }
  return s;
}

// The document total from the sums; in direct billing of vehicles the
// substituted ICMS, the poverty fund and the returned IPI are not part of it.
Decimal TotalCalculado(const SomasItens& s) {
  Decimal t = s.vProd + s.vFrete + s.vSeg + s.vOutro + s.vII + s.vIPI + s.vBCISSQN;
  if (!s.faturamentoDireto) t += s.vICMSST + s.vFCPST + s.vIPIDevol;
  return t - (s.vDesc + s.vICMSDeson);
}

struct RegraTotal {
  Decimal SomasItens::*soma;
  Decimal TICMSTot::*total;
  bool somenteNFe;
  const char* mensagem;
};

constexpr RegraTotal kRegrasTotais[] = {
    {&SomasItens::vBC, &TICMSTot::vBC, false, "531-Rejeição: Total da BC ICMS difere do somatório dos itens"},
    {&SomasItens::vICMS, &TICMSTot::vICMS, false, "532-Rejeição: Total do ICMS difere do somatório dos itens"},
    {&SomasItens::vICMSDeson, &TICMSTot::vICMSDeson, false,
     "795-Rejeição: Total do ICMS desonerado difere do somatório dos itens"},
    {&SomasItens::vBCST, &TICMSTot::vBCST, false, "533-Rejeição: Total da BC ICMS-ST difere do somatório dos itens"},
    {&SomasItens::vICMSST, &TICMSTot::vST, false, "534-Rejeição: Total do ICMS-ST difere do somatório dos itens"},
    {&SomasItens::vProd, &TICMSTot::vProd, false,
     "564-Rejeição: Total do Produto / Serviço difere do somatório dos itens"},
    {&SomasItens::vFrete, &TICMSTot::vFrete, false, "535-Rejeição: Total do Frete difere do somatório dos itens"},
    {&SomasItens::vSeg, &TICMSTot::vSeg, false, "536-Rejeição: Total do Seguro difere do somatório dos itens"},
    {&SomasItens::vDesc, &TICMSTot::vDesc, false, "537-Rejeição: Total do Desconto difere do somatório dos itens"},
    {&SomasItens::vII, &TICMSTot::vII, false, "601-Rejeição: Total do II difere do somatório dos itens"},
    {&SomasItens::vIPI, &TICMSTot::vIPI, false, "538-Rejeição: Total do IPI difere do somatório dos itens"},
    {&SomasItens::vPIS, &TICMSTot::vPIS, false,
     "602-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ICMS"},
    {&SomasItens::vCOFINS, &TICMSTot::vCOFINS, false,
     "603-Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ICMS"},
    {&SomasItens::vOutro, &TICMSTot::vOutro, false, "604-Rejeição: Total do vOutro difere do somatório dos itens"},
    {&SomasItens::vFCP, &TICMSTot::vFCP, false, "861-Rejeição: Total do FCP difere do somatório dos itens"},
    {&SomasItens::vFCPST, &TICMSTot::vFCPST, true, "862-Rejeição: Total do FCP ST difere do somatório dos itens"},
    {&SomasItens::vFCPSTRet, &TICMSTot::vFCPSTRet, true,
     "859-Rejeição: Total do FCP retido anteriormente por Substituição Tributária difere do somatório dos itens"},
    {&SomasItens::vIPIDevol, &TICMSTot::vIPIDevol, true,
     "863-Rejeição: Total do IPI devolvido difere do somatório dos itens"},
};

void RegraOperacaoInterestadual(Verificacao& v) {
  const TNFe& n = v.nfe;
  if (!v.ufConsumoDiferente && n.Ide.idDest == TnfDestinoOperacao::doInterestadual &&
      n.Dest.EnderDest.UF == n.Emit.EnderEmit.UF && !MesmoDocumento(n.Dest.CNPJCPF, n.Emit.CNPJCPF))
    v.Adicionar("772-Rejeição: Operação Interestadual e UF de destino igual à UF do emitente");
}

void RegrasTotais(Verificacao& v, const SomasItens& s) {
  const TICMSTot& total = v.nfe.Total.ICMSTot;
  const bool nfe = v.nfe.Ide.modelo == 55;
  for (const RegraTotal& r : kRegrasTotais)
    if ((nfe || !r.somenteNFe) && s.*r.soma != total.*r.total) v.Adicionar(r.mensagem);
  const Decimal t = TotalCalculado(s);
  if (!s.importacao && t != total.vNF && total.vNF != t + s.vICMSDeson)
    v.Adicionar("610-Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF.");
  if (s.vTotTrib != total.vTotTrib)
    v.Adicionar("685-Rejeição: Total do Valor Aproximado dos Tributos difere do somatório dos itens");
}

Decimal SomaDosPagamentos(const TpagCollection& pag) {
  Decimal soma;
  for (const TpagCollectionItem& p : pag) soma += p.vPag;
  return soma;
}

bool SemPagamentoInformado(const TpagCollection& pag) {
  for (const TpagCollectionItem& p : pag)
    if (p.tPag == FP::fpSemPagamento) return true;
  return false;
}

void RegrasPagamentoVenda(Verificacao& v, Decimal pago) {
  const Decimal vNF = v.nfe.Total.ICMSTot.vNF;
  const Decimal troco = v.nfe.pag.vTroco;
  if (SemPagamentoInformado(v.nfe.pag)) v.Adicionar("899-Rejeição: Informado incorretamente o campo meio de pagamento");
  if (v.nfe.Ide.modelo == 65 && vNF > pago) v.Adicionar("865-Rejeição: Total dos pagamentos menor que o total da nota");
  if (troco == Decimal() && vNF < pago)
    v.Adicionar(
        "866-Rejeição: Ausência de troco quando o valor dos pagamentos informados for maior que o total da nota");
  if (troco > Decimal() && vNF != pago - troco) v.Adicionar("869-Rejeição: Valor do troco incorreto");
}

void RegrasPagamentos(Verificacao& v) {
  const Decimal pago = SomaDosPagamentos(v.nfe.pag);
  if (v.nfe.Ide.modelo == 65 && !v.Versao4()) {
    if (pago != v.nfe.Total.ICMSTot.vNF)
      v.Adicionar("767-Rejeição: NFC-e com somatório dos pagamentos diferente do total da Nota Fiscal");
    return;
  }
  if (!v.Versao4()) return;
  switch (v.nfe.Ide.finNFe) {
    case TnfFinalidadeNFe::fnNormal:
    case TnfFinalidadeNFe::fnComplementar: RegrasPagamentoVenda(v, pago); break;
    case TnfFinalidadeNFe::fnDevolucao:
      for (const TpagCollectionItem& p : v.nfe.pag)
        if (p.tPag != FP::fpSemPagamento)
          v.Adicionar("871-Rejeição: O campo Meio de Pagamento deve ser preenchido com a opção Sem Pagamento");
      break;
    case TnfFinalidadeNFe::fnAjuste: break;
  }
}
}  // namespace

void RegrasTotaisPagamentos(Verificacao& v) {
  const SomasItens s = SomarItens(v.nfe);
  RegraOperacaoInterestadual(v);
  RegrasTotais(v, s);
  RegrasPagamentos(v);
}

}  // namespace regras_negocio
