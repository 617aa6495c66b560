#include "finance/collection/relchedev_trocados.h"

namespace {
bool NoPeriodoTroca(const QDate& d, const QDate& inicio, const QDate& fim) { return d >= inicio && d <= fim; }

Decimal AbsolutoTroca(const Decimal& v) { return v < Decimal() ? -v : v; }

// The records tell what was paid and the difference when there are more
// than one and the first did not pay the whole; answers the amount paid
// (used for what remains), or nothing when the records do not decide.
std::optional<Decimal> PagoPelosRegistros(const LinhaTrocaCheque& l, ValoresTrocaCheque& v) {
  const auto& r = l.registros;
  if (r.size() < 2 || r.front().ValTotCh == r.front().ValPag) return std::nullopt;
  const RegistroDevolucaoCheque& primeiro = r.front();
  const RegistroDevolucaoCheque& ultimo = r.back();
  Decimal pago = primeiro.ValPag;
  Decimal diferenca;
  if (l.Con == 3) {
    diferenca = ultimo.ValPag + primeiro.ValPag - primeiro.ValTotCh;
  } else {
    diferenca = primeiro.ValTotCh - primeiro.ValPag;
    if (ultimo.DatDev != primeiro.DatDev) {
      if (!(ultimo.ValTotCh > pago)) {
        pago = ultimo.ValPag;
        diferenca = ultimo.ValTotCh - diferenca;
      } else {
        diferenca = ultimo.ValTotCh - diferenca;
        pago = (l.Con == 0 || l.Con == -1) ? ultimo.ValPag : primeiro.ValPag + ultimo.ValPag - diferenca;
      }
    } else {
      diferenca = ultimo.ValTotCh - l.ValCh;
    }
  }
  diferenca = AbsolutoTroca(diferenca);
  v.pago = ultimo.ValPag;
  if (diferenca != Decimal()) v.juros = diferenca;
  return pago;
}
}  // namespace

ValoresTrocaCheque CalcularTrocaCheque(const LinhaTrocaCheque& l, const QDate& inicio, const QDate& fim) {
  ValoresTrocaCheque v;
  Decimal pago = l.temCheque ? l.ValNaoPag : Decimal();
  const RegistroDevolucaoCheque* primeiro = l.registros.empty() ? nullptr : &l.registros.front();
  const bool registrosValem =
      primeiro && (!primeiro->DatDev.isValid() || NoPeriodoTroca(primeiro->DatDev, inicio, fim));
  std::optional<Decimal> pelosRegistros;
  if (l.temCheque && registrosValem) pelosRegistros = PagoPelosRegistros(l, v);
  if (pelosRegistros) {
    pago = *pelosRegistros;
  } else if (!l.temCheque || registrosValem) {
    v.pago = l.ValNaoPag;
  }
  const Decimal excesso = l.ValNaoPag - l.ValCh;
  if (!(excesso > Decimal())) {
    if (primeiro && primeiro->DatDev.isValid() && primeiro->DatDev > fim)
      v.aReceber = l.ValCh;
    else if (!(l.ValNaoPag > Decimal()) || (l.Con != -1 && l.Con != 0))
      v.aReceber = l.ValCh - l.ValNaoPag;
    else
      v.aReceber = l.ValTotCh.value_or(l.ValCh) - pago;   // without a total the cheque's value is due
  } else {
    v.jurosExcesso = excesso;
    if (l.ValTotCh && *l.ValTotCh - l.ValNaoPag > Decimal()) v.aReceber = *l.ValTotCh - l.ValNaoPag;
  }
  return v;
}
