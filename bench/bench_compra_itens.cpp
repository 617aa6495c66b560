// Figures of the purchase's item road: 200 items added to one purchase,
// each in its own transaction (estimated stock, item, IPI row, totals),
// time and statements per item for the first and the last hundred, so a
// cost that grows with the purchase's size shows.  The schema is the
// shipped dictionary (sales part).  The server comes from BENCH_HOST /
// BENCH_PORT.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "business/quadro.h"
#include "foundation/db/conexao.h"
#include "foundation/sessao/sessao.h"
#include "purchasing/entry/itens_compra.h"

namespace {

constexpr int ItensPorCompra = 200;

struct AmbienteCompraItens : EsquemaBench {
  AmbienteCompraItens() : EsquemaBench("bench_compra_itens", {"Fin", "Ven"}) {
    TConexao& c = *Conexao;
    c.ExecSQL("insert into imposto (cod, imp, ope) values (1, 'IPI', 'C')");
    c.ExecSQL("insert into mercador (cod, codbar, mer) select g, 'R' || g, 'Produto ' || g "
              "from generate_series(1, $1::int) g",
              {ItensPorCompra});
    CodigoImpostoIPI = 1;
    CodEstoqueAtual = 1;
    RegCli.Cadastro[EmpresaAtual].Vendas = RegCli.Cadastro[EmpresaAtual].NotaFiscal = true;
    Pg.gCodUsuario = "1";
  }
};

void DuzentosItensUmaTransacaoCada(benchmark::State& state) {
  int compra = 0;
  long long primeiros = 0, ultimos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++compra;
    Conexao->ExecSQL("insert into pedent (cod, codfor, dat, bai) values ($1, 1, current_date, 0)", {compra});
    state.ResumeTiming();
    for (int i = 1; i <= ItensPorCompra; ++i) {
      const long long antes = Conexao->ComandosEnviados();
      EntradaItensCompra e;
      e.CodPed = compra;
      e.Variantes = {{i, 3}};
      e.Val = "10,00";
      e.Ipi = {true, 30, 100, 10, 50};
      if (!InserirItensCompra(e)) {
        std::fprintf(stderr, "%s\n", qPrintable(UltimaMensagemErro));
        state.SkipWithError("a inclusão falhou");
        return;
      }
      (i <= 100 ? primeiros : ultimos) = (i <= 100 ? primeiros : ultimos) + Conexao->ComandosEnviados() - antes;
    }
  }
  const double iteracoes = static_cast<double>(state.iterations());
  state.counters["itens"] = ItensPorCompra;
  state.counters["comandos_por_item_primeiros_100"] = primeiros / iteracoes / 100;
  state.counters["comandos_por_item_ultimos_100"] = ultimos / iteracoes / 100;
  state.counters["ms_por_item"] =
      benchmark::Counter(ItensPorCompra * iteracoes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(DuzentosItensUmaTransacaoCada)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::shared_ptr<void>(std::make_shared<AmbienteCompraItens>()); });
}
