#include "sales/reports/commissions/calculo_comissao.h"

namespace {
const Decimal kCemComissao(100);

Decimal PorcentagemDoBruto(const VendaComissao& v, const Decimal& porcentagem) { return v.ValBru * porcentagem / kCemComissao; }
}  // namespace

Decimal PercentualPadraoComissao(const OpcoesComissao& o, bool prazo) {
  if (o.ForCal != 1) return Decimal(o.ValPad);
  return prazo ? o.ValIndPra : o.ValIndVis;
}

Decimal IndiceComissaoVendedor3(const OpcoesComissao& o, bool prazo) {
  if (o.ForCal == 0) return o.ValIndVis;
  if (o.ForCal == 1) return prazo ? o.ValIndPra : o.ValIndVis;
  return {};
}

Decimal VlrComissao(const VendaComissao& v, const OpcoesComissao& o, const Decimal& percentual, const Decimal& padrao) {
  if (!o.PagPedPen && v.Bai != 1) return {};
  const bool porItem = o.ForCal != 1 && o.LocInd == 1;
  const bool emDinheiro = o.ForCal != 1 && o.UniVal == 1;
  const Decimal descontos = v.ValDes + PorcentagemDoBruto(v, v.PorDesVis) + PorcentagemDoBruto(v, v.PorDesAta);
  const Decimal juros = v.ValJur + PorcentagemDoBruto(v, v.PorJurPra);
  Decimal bruta;
  if (!porItem) {
    Decimal base = v.ValBru;
    if (o.SubDes == 1) base -= descontos;
    if (o.AcrJur == 1) base += juros;
    base -= v.ValDesTro;
    const Decimal indice = percentual != Decimal() ? percentual : v.PorCom != Decimal() ? v.PorCom : padrao;
    bruta = indice * base;
  } else {
    for (const ItemComissao& i : v.Itens) bruta += emDinheiro ? i.QuaVen * i.PorCom : i.PorCom * i.ValVen * i.QuaVen;
    const bool comBruto = v.ValBru > Decimal();
    if (o.SubDes == 1 && comBruto) bruta = bruta * (Decimal(1) - (descontos + v.ValDesTro) / v.ValBru);
    if (o.AcrJur == 1 && comBruto) bruta = bruta * (Decimal(1) + juros / v.ValBru);
  }
  return emDinheiro ? bruta : bruta / kCemComissao;
}

Decimal CustoVendaComissao(const VendaComissao& v) {
  Decimal custo;
  for (const ItemComissao& i : v.Itens) custo += i.ValCus * i.QuaVen;
  return custo;
}

Decimal ComissaoItensVenda(const VendaComissao& v, const Decimal& valLiq, const OpcoesComissao& o) {
  if (v.ValBru <= Decimal()) return {};
  Decimal itens;
  for (const ItemComissao& i : v.Itens)
    itens += o.UniVal == 1 ? i.PorCom * i.QuaVen : i.PorCom * i.ValVen * i.QuaVen / kCemComissao;
  return itens * valLiq / v.ValBru;
}

Decimal ComissaoParcelaRecebida(const Decimal& porCom, const Decimal& itens, const Decimal& parcela,
                                const Decimal& totalGrupo) {
  // A group whose sales total nothing has no share to pay.
  if (totalGrupo == Decimal()) return {};
  // Products first, one division last: the share itself would lose places.
  return porCom * itens * parcela / (totalGrupo * kCemComissao);
}
