#include "sales/reports/resumo_cliente.h"

ResumoComprasCliente ResumirComprasCliente(const std::vector<CompraCliente>& compras) {
  ResumoComprasCliente r;
  r.quantidade = int(compras.size());
  if (compras.empty()) return r;
  r.primeira = compras.front().dat;
  r.ultima = compras.back().dat;
  r.ultimoValor = compras.back().valor;
  Decimal soma;
  for (const CompraCliente& c : compras) {
    soma += c.valor;
    if (c.valor > r.maiorValor) {
      r.maiorValor = c.valor;
      r.dataMaior = c.dat;
    }
  }
  r.valorMedio = soma / Decimal(r.quantidade);
  if (r.quantidade > 1) r.intervaloMedio = Decimal(int(r.primeira.daysTo(r.ultima))) / Decimal(r.quantidade - 1);
  return r;
}

AbertasCliente SomarAbertasCliente(const std::vector<ParcelaCliente>& abertas, const QDate& hoje) {
  AbertasCliente r;
  for (const ParcelaCliente& p : abertas) (hoje > p.datVen ? r.vencidas : r.aVencer) += p.vlrPag;
  return r;
}

AtrasosCliente CalcularAtrasosCliente(const std::vector<ParcelaCliente>& parcelas) {
  AtrasosCliente r;
  Decimal ponderado;
  for (const ParcelaCliente& p : parcelas) {
    if (!p.paga || !p.datPag.isValid() || !p.datVen.isValid()) continue;
    if (p.datPag > p.datVen) {
      ponderado += p.vlrPag * Decimal(int(p.datVen.daysTo(p.datPag)));
      r.valorAtrasado += p.vlrPag;
      ++r.atrasadas;
    } else {
      ++r.emDia;
    }
  }
  if (r.valorAtrasado != Decimal()) r.mediaDias = ponderado / r.valorAtrasado;
  return r;
}
