// Figures of a whole-shop stock count's conclusion on a large installation:
// 50,000 products, 10,000 of them read, the stock of every product kept by
// an entry document so that the recount before the conclusion finds it
// again.  Measured: the stock recount alone, and the conclusion (the
// recount, then the documents, items, stock and count row in one
// transaction) with the statements sent, for the whole shop and for a
// partial count of the 10,000 read products' section: the statements do
// not grow with the products examined.  The server comes from BENCH_HOST /
// BENCH_PORT.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "business/contagem_estoque.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/banco.h"
#include "foundation/sessao/sessao.h"
#include "inventory/counts/balanco.h"
#include "masterdata/products/conferencia_estoque.h"

namespace {

constexpr int ProdutosBalanco = 50000, LidosBalanco = 10000;

struct AmbienteBalanco : EsquemaBench {
  int codBal = 0;
  AmbienteBalanco() : EsquemaBench("bench_balanco", {"Fin", "Ven"}) {
    Conexao->ExecSQL("insert into categori (cod, cat, codest) values (1, 'Matriz', 1)");
    // The read products are section 1, the others section 2.
    Conexao->ExecSQL("insert into mercador (cod, codbar, mer, codsecmer, ativo, filtro)"
                     " select g, 'R' || lpad(g::text, 7, '0'), 'PRODUTO ' || g, case when g <= $2::int then 1 else 2 end,"
                     " 1, 0 from generate_series(1, $1::int) g",
                     {ProdutosBalanco, LidosBalanco});
    Conexao->ExecSQL("insert into difest (dat, entsai, codcat) values (date '2026-01-01', 'E', 1)");
    Conexao->ExecSQL("insert into itedifes (coddifest, codmer, qua) select (select max(cod) from difest), g, 2"
                     " from generate_series(1, $1::int) g",
                     {ProdutosBalanco});
    Conexao->ExecSQL("insert into iteest (codest, codmer, estest, estatu) select 1, g, 2, 2 from generate_series(1, $1::int) g",
                     {ProdutosBalanco});
    Conexao->ExecSQL("insert into bal (datini, con) values (date '2026-03-01', 0)");
    codBal = InteiroEm(ExecutarMeu(QStringLiteral("select max(cod) from bal")), 0, 0);
    Conexao->ExecSQL("insert into itebal (codbal, codmer, codbar, qua, dat) select $2::int, g, lpad(g::text, 6, '0'), 1,"
                     " date '2026-03-01' from generate_series(1, $1::int) g",
                     {LidosBalanco, codBal});
    // The product indexes a shop's start-up makes.
    for (const ColunaProdutoEstoque& c : ColunasProdutoSemIndice(ColunasProdutoContagemEstoque()))
      CriarIndiceProdutoEstoque(c);
    Conexao->ExecSQL("analyze");
    CodEstoqueAtual = 1;
    CategoriaAtual = 1;
  }
  // The count open again, its documents gone and the stock as before.
  void Desfazer() {
    Conexao->ExecSQL("delete from itedifes where coddifest in (select cod from difest where oribal = 1)");
    Conexao->ExecSQL("delete from difest where oribal = 1");
    Conexao->ExecSQL("update iteest set estest = 2, estatu = 2");
    Conexao->ExecSQL("update bal set con = 0, datcon = null");
  }
};

AmbienteBalanco* Ambiente = nullptr;

void ConferirEstoqueCinquentaMil(benchmark::State& state) {
  MedidaBench medida;
  for (auto _ : state) {
    state.PauseTiming();
    MedirNoBench(state, medida, [] { ConferirEstoqueTodo(OpcoesConferenciaAtual()); });
    state.ResumeTiming();
  }
  state.counters["produtos"] = ProdutosBalanco;
  state.counters["comandos_enviados"] = static_cast<double>(medida.comandos) / state.iterations();
}

// Argument: 1 the whole shop (50,000 products examined), 0 the read
// products' section (10,000).
void ConcluirBalancoDezMilLidos(benchmark::State& state) {
  const bool todaLoja = state.range(0) == 1;
  GravarTabelaConfig(QStringLiteral("BalPar"), todaLoja ? QString() : QStringLiteral("1;;;;"));
  MedidaBench medida;
  for (auto _ : state) {
    state.PauseTiming();
    Ambiente->Desfazer();
    MedirNoBench(state, medida, [] { ConcluirBalanco(Ambiente->codBal); });
    state.ResumeTiming();
  }
  state.counters["produtos_examinados"] = todaLoja ? ProdutosBalanco : LidosBalanco;
  state.counters["lidos"] = LidosBalanco;
  state.counters["comandos_enviados"] = static_cast<double>(medida.comandos) / state.iterations();
}

BENCHMARK(ConferirEstoqueCinquentaMil)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ConcluirBalancoDezMilLidos)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto a = std::make_shared<AmbienteBalanco>();
    Ambiente = a.get();
    return std::shared_ptr<void>(a);
  });
}
