#include "production/orders/requests/insumos_comprar.h"

#include <algorithm>

#include "business/sql_meu.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "production/orders/requests/pedido_producao.h"

namespace {

// Every line of the tree as an input row with its need for the request.
std::vector<InsumoComprar> Necessidades(int codPedPro) {
  std::vector<InsumoComprar> linhas;
  for (const LinhaPedido& l : ArvorePedido(codPedPro)) {
    if (l.Produto() || !TipoComprado(std::max(l.tipSecao, 0))) continue;
    InsumoComprar i;
    i.tipSecao = l.tipSecao;
    i.codBar = l.codBar;
    i.mer = l.mer;
    i.etapa = l.etapa;
    i.uni = l.uni;
    i.necessidade = l.quaPre.value_or(Decimal()) * l.producaoAplicada;
    linhas.push_back(i);
  }
  return linhas;
}

// Neighbours of one reference become one row with the needs added; the
// first row's stage stays.
void JuntarPorReferencia(std::vector<InsumoComprar>& linhas) {
  std::stable_sort(linhas.begin(), linhas.end(),
                   [](const InsumoComprar& a, const InsumoComprar& b) { return a.codBar > b.codBar; });
  std::vector<InsumoComprar> juntas;
  for (const InsumoComprar& l : linhas) {
    if (!juntas.empty() && juntas.back().codBar == l.codBar)
      juntas.back().necessidade += l.necessidade;
    else
      juntas.push_back(l);
  }
  linhas.swap(juntas);
}

// The balance against the stock; false when the stock covers the need.
bool FaltaComprar(InsumoComprar& i) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(e.estest, 0), coalesce(m.estmin, 0) from mercador m left join iteest e on "
                     "e.codmer = m.cod and e.codest = $2 where m.codbar = $1 order by m.cod limit 1"),
      {i.codBar, CodEstoqueAtual});
  if (r.Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Erro ao localizar mercadoria"), QStringLiteral("Favor reindexar e tentar novamente"),
                   1, 1);
    i.encontrado = false;
    return true;
  }
  i.estoque = DecimalEm(r, 0, 0);
  i.estoqueMinimo = DecimalEm(r, 0, 1);
  const Decimal saldo = i.estoque - i.necessidade;
  if (i.estoqueMinimo <= saldo) return false;
  i.sugestao = i.estoqueMinimo - saldo;
  return true;
}

}  // namespace

bool TipoComprado(int tipSecao) {
  return tipSecao == 1 || tipSecao == 4 || tipSecao == 5 || tipSecao == 6 || tipSecao == 8;
}

std::vector<InsumoComprar> InsumosAComprar(int codPedPro) {
  std::vector<InsumoComprar> linhas = Necessidades(codPedPro);
  JuntarPorReferencia(linhas);
  std::vector<InsumoComprar> faltam;
  for (InsumoComprar& i : linhas)
    if (FaltaComprar(i)) faltam.push_back(i);
  return faltam;
}
