#include "sales/reports/alocacao_pedido.h"

#include "finance/receivables/plano_condicao.h"

Decimal EstoqueAlocacao::Disponivel(int codMer) {
  auto achado = disponivel_.constFind(codMer);
  if (achado == disponivel_.cend()) achado = disponivel_.insert(codMer, ler_ ? ler_(codMer) : Decimal());
  return *achado;
}

void EstoqueAlocacao::Retirar(const std::vector<EntregaAlocacao>& entregas) {
  for (const EntregaAlocacao& e : entregas) disponivel_[e.codMer] = Disponivel(e.codMer) - e.pendente;
}

Decimal QuantidadeInteiraPedido(const Decimal& quantidade) { return ArredondarParaPar(quantidade, 1); }

namespace {
// The colour run being read: served only when every pending item of it is.
struct CorteCor {
  bool entregavel = true;
  Decimal valor;
  std::vector<EntregaAlocacao> linhas;
};

void FecharCorte(CorteCor& corte, ResultadoAlocacao& r) {
  if (corte.entregavel) {
    r.entregas.insert(r.entregas.end(), corte.linhas.begin(), corte.linhas.end());
    r.valorEntregavel += corte.valor;
  }
  corte = CorteCor();
}
}  // namespace

ResultadoAlocacao AlocarPedido(const std::vector<ItemAlocacao>& itens, EstoqueAlocacao& estoque, bool todos) {
  ResultadoAlocacao r;
  CorteCor corte;
  for (std::size_t i = 0; i < itens.size(); ++i) {
    const ItemAlocacao& item = itens[i];
    const Decimal pedido = QuantidadeInteiraPedido(item.quaPed);
    const Decimal entregue = QuantidadeInteiraPedido(item.quaEnt);
    const Decimal pendente = pedido > entregue ? pedido - entregue : Decimal();
    r.pedido += pedido;
    r.entregue += entregue;
    r.pendente += pendente;
    const Decimal disponivel = estoque.Disponivel(item.codMer);
    if (pendente > Decimal()) {
      if (disponivel < pendente && !todos) {
        corte.entregavel = false;
      } else {
        corte.valor += item.val * pendente;
        corte.linhas.push_back({item.codMer, pendente});
      }
    }
    if (i + 1 == itens.size() || itens[i + 1].codPad != item.codPad) FecharCorte(corte, r);
  }
  return r;
}

bool PedidoForaDaAlocacao(const ResultadoAlocacao& r, bool apenasParciais, const Decimal& valorMinimo) {
  if (apenasParciais && r.pedido != r.entregue && r.entregue == Decimal()) return true;
  return r.valorEntregavel < valorMinimo;
}
