// Figures of "Gerar Compra": a purchase made from 1,000 delivery rows of two
// purchase orders in one transaction (estimated stock, purchase item and
// received quantity per row, then the totals and the orders' mark): time
// and statements per row.  The schema is the shipped dictionary (sales
// part).  The server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "business/quadro.h"
#include "foundation/db/conexao.h"
#include "foundation/sessao/sessao.h"
#include "purchasing/orders/receber_ordem.h"

namespace {

constexpr int LinhasEntrega = 1000;

struct AmbienteReceberOrdem : EsquemaBench {
  AmbienteReceberOrdem() : EsquemaBench("bench_receber_ordem", {"Fin", "Ven"}) {
    TConexao& c = *Conexao;
    c.ExecSQL("insert into mercador (cod, codbar, mer) select g, 'R' || g, 'Produto ' || g "
              "from generate_series(1, $1::int) g",
              {LinhasEntrega});
    c.ExecSQL("insert into ordcom (cod, codfor, dat, temcom, valbru) values (1, 1, current_date, 0, 0), "
              "(2, 1, current_date, 0, 0)");
    c.ExecSQL("insert into iteordcom (codordcom, codmer, quaped, quaent, val, ordenc) "
              "select 1 + g % 2, g, 1000000, 0, 2.5, 0 from generate_series(1, $1::int) g",
              {LinhasEntrega});
    CodEstoqueAtual = 1;
    RegCli.Cadastro[EmpresaAtual].Vendas = true;
    Pg.gCodUsuario = "1";
  }
};

void GerarCompraMilLinhas(benchmark::State& state) {
  const std::vector<LinhaEntregaOrdem> linhas = ItensEntregaOrdens({1, 2});
  if (int(linhas.size()) != LinhasEntrega) {
    state.SkipWithError("lista de entrega incompleta");
    return;
  }
  long long comandos = 0;
  for (auto _ : state) {
    const long long antes = Conexao->ComandosEnviados();
    if (GerarCompraOrdens(1, {1, 2}, linhas) == 0) {
      std::fprintf(stderr, "%s\n", qPrintable(UltimaMensagemErro));
      state.SkipWithError("Gerar Compra falhou");
      return;
    }
    comandos += Conexao->ComandosEnviados() - antes;
  }
  const double iteracoes = static_cast<double>(state.iterations());
  state.counters["linhas"] = LinhasEntrega;
  state.counters["comandos_por_linha"] = comandos / iteracoes / LinhasEntrega;
}

BENCHMARK(GerarCompraMilLinhas)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::shared_ptr<void>(std::make_shared<AmbienteReceberOrdem>()); });
}
