#include "purchasing/reports/situacao_ordem.h"

namespace {
long long InteiroSituacaoOrdem(const Decimal& d) { return d.Arredondar(0).Bruto() / Decimal(1).Bruto(); }

bool AguardaItemOrdem(const ItemOrdemCompra& i) { return i.quaEnt <= i.quaPed && i.ordEnc != 1; }
}  // namespace

SituacaoOrdemCompra ClassificarOrdemCompra(const std::vector<ItemOrdemCompra>& itens) {
  SituacaoOrdemCompra s;
  for (const ItemOrdemCompra& i : itens) {
    const long long pedido = InteiroSituacaoOrdem(i.quaPed), recebido = InteiroSituacaoOrdem(i.quaEnt);
    if (recebido < pedido && i.ordEnc != 1) s.pendente = true;
    if (recebido >= pedido || i.ordEnc == 1) s.efetivada = true;
    s.recebido += recebido;
  }
  return s;
}

bool OrdemCompraSelecionada(const std::vector<ItemOrdemCompra>& itens, const SelecaoOrdemCompra& selecao) {
  if (itens.empty()) return false;
  const SituacaoOrdemCompra s = ClassificarOrdemCompra(itens);
  if (selecao.pendentes && s.pendente && (!selecao.apenasParciais || s.recebido > 0)) return true;
  return selecao.efetivados && s.efetivada && !s.pendente;
}

SaldosOrdemCompra CalcularSaldosOrdemCompra(const std::vector<ItemOrdemCompra>& itens) {
  SaldosOrdemCompra s;
  for (const ItemOrdemCompra& i : itens) {
    s.quaPed += i.quaPed;
    s.valPed += i.quaPed * i.val;
    s.quaEnt += i.quaEnt;
    s.valEnt += i.quaEnt * i.val;
    if (!AguardaItemOrdem(i)) continue;
    s.quaPen += i.quaPed - i.quaEnt;
    s.valPen += (i.quaPed - i.quaEnt) * i.val;
  }
  return s;
}

Decimal QuantidadeItemOrdemCompra(const ItemOrdemCompra& item, QuantidadeOrdemCompra qual) {
  switch (qual) {
    case QuantidadeOrdemCompra::Pedida:
      return item.quaPed;
    case QuantidadeOrdemCompra::Pendente:
      return AguardaItemOrdem(item) ? item.quaPed - item.quaEnt : Decimal();
    case QuantidadeOrdemCompra::Atendida:
      return item.quaEnt;
  }
  return {};
}
