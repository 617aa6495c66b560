// Figures of "Gerar Venda" of a customer order of 200 lines: one
// transaction writing the sale header, its 200 items, their descriptions,
// the estimated stock, the order's delivered quantities and value, and the
// plan moved as the sale's.  Time and statements per sale.  The schema is
// the shipped dictionary (sales and finance parts).  The server comes from
// BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/sessao.h"
#include "sales/documents/venda_pedido.h"

namespace {

constexpr int LinhasPorPedido = 200;

struct AmbienteVendaPedido : EsquemaBench {
  AmbienteVendaPedido() : EsquemaBench("bench_venda_pedido", {"Fin", "Ven"}) {
    Conexao->ExecSQL("insert into mercador (cod, codbar, mer) select g, 'R' || g, 'Produto ' || g "
                     "from generate_series(1, $1::int) g",
                     {LinhasPorPedido});
    Conexao->ExecSQL("insert into iteest (codest, codmer, estest, estatu) select 1, g, 1000000, 1000000 "
                     "from generate_series(1, $1::int) g",
                     {LinhasPorPedido});
    CodEstoqueAtual = 1;
    RegCli.Cadastro[EmpresaAtual].Vendas = true;
    Pg.gCodUsuario = "1";
  }
};

void GerarVendaDeDuzentasLinhas(benchmark::State& state) {
  long long comandos = 0;
  int pedido = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++pedido;
    Conexao->ExecSQL("insert into ped (cod, codcli, codven, valbru, pordes) values ($1, 1, 1, 0, 5)", {pedido});
    Conexao->ExecSQL("insert into iteped (codped, codmer, quaped, quaent, val, valcus, obs) "
                     "select $1, g, 3, 0, 10, 6, case when g % 4 = 0 then 'obs ' || g end from generate_series(1, $2::int) g",
                     {pedido, LinhasPorPedido});
    Conexao->ExecSQL("insert into parped (codped, tip, dat, val) values ($1, 'P', current_date, 3000)", {pedido});
    const std::vector<LinhaVendaPedido> linhas = LinhasVendaPedido(pedido);
    const long long antes = Conexao->ComandosEnviados();
    state.ResumeTiming();
    bool adiantamento = false;
    if (!GerarVendaPedido(pedido, linhas, 2, 2, adiantamento)) state.SkipWithError("a venda não foi gerada");
    state.PauseTiming();
    comandos += Conexao->ComandosEnviados() - antes;
    state.ResumeTiming();
  }
  state.counters["comandos_por_venda"] = benchmark::Counter(double(comandos) / double(state.iterations()));
}
BENCHMARK(GerarVendaDeDuzentasLinhas)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::make_shared<AmbienteVendaPedido>(); });
}
