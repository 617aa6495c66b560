// Figures of the product register's periphery on a large installation:
// - the stock recount of 200,000 variants over 1,000,000 document items
//   (purchases and sales), with the statements sent, beside a bare
//   "select codmer, sum(...) group by codmer" over the same items and
//   beside that sum written over every stock row in one update (the bench
//   zeroes the stock first, so the recount rewrites every row too), and
//   the same recount when the stock already agrees (it writes no row);
// - the product table export (Tabela.Txt) of 200,000 products: time and
//   the process's peak memory.
// The schema is the shipped dictionary's finance and sales parts, checked
// as at start-up.  The server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <sys/resource.h>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/products/conferencia_estoque.h"
#include "masterdata/products/tabela_produtos.h"

namespace {

constexpr int VariantesConferencia = 200000, ItensConferencia = 1000000;

struct AmbienteConferencia : EsquemaBench {
  AmbienteConferencia() : EsquemaBench("bench_conferencia", {"Fin", "Ven"}) {
    Conexao->ExecSQL("insert into categori (cod, cat, codest) values (1, 'Matriz', 1)");
    Conexao->ExecSQL(
        "insert into mercador (cod, codbar, mer, codsecmer, valcus, valven, ativo, filtro)"
        " select g, 'R' || lpad(g::text, 7, '0'), 'PRODUTO ' || g, 1, 10, 20, 1, 0"
        " from generate_series(1, $1::int) g",
        {VariantesConferencia});
    Conexao->ExecSQL("insert into iteest (codest, codmer, estest, estatu) select 1, g, 0, 0 from generate_series(1, $1::int) g",
                     {VariantesConferencia});
    // Half the items are purchases, half sales, spread over 1,000 headers each.
    Conexao->ExecSQL("insert into pedent (cod, dat, codfor, codcat) select g, date '2026-01-01', 1, 1 from generate_series(1, 1000) g");
    Conexao->ExecSQL("insert into pedsai (cod, dat, codcat) select g, date '2026-01-01', 1 from generate_series(1, 1000) g");
    Conexao->ExecSQL("insert into itepeden (codped, codmer, qua, val) select 1 + g % 1000, 1 + g % $1::int, 3, 10"
                     " from generate_series(1, $2::int) g",
                     {VariantesConferencia, ItensConferencia / 2});
    Conexao->ExecSQL("insert into itepedsa (codped, codmer, quaven, valven) select 1 + g % 1000, 1 + g % $1::int, 1, 20"
                     " from generate_series(1, $2::int) g",
                     {VariantesConferencia, ItensConferencia / 2});
    Conexao->ExecSQL("analyze");
    CodEstoqueAtual = 1;
  }
};

void ConferirDuzentasMilVariantes(benchmark::State& state) {
  long long comandos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Conexao->ExecSQL("update iteest set estest = 0");
    OpcoesConferencia o;
    o.codEstoque = 1;
    ConferenciaEstoque conferencia(o);
    for (const ColunaProdutoEstoque& coluna : conferencia.ColunasSemIndice()) CriarIndiceProdutoEstoque(coluna);
    state.ResumeTiming();
    const long long antes = Conexao->ComandosEnviados();
    conferencia.Preparar();
    while (!conferencia.Terminou()) conferencia.ProximoLote();
    comandos = Conexao->ComandosEnviados() - antes;
  }
  state.counters["variantes"] = VariantesConferencia;
  state.counters["itens"] = ItensConferencia;
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
}

// A shop's usual recount: the stock already agrees with the documents, so
// the recount reads and sums as before and writes no row.
void ConferirEstoqueJaCerto(benchmark::State& state) {
  long long comandos = 0, correcoes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    OpcoesConferencia o;
    o.codEstoque = 1;
    ConferirEstoqueTodo(o);
    ConferenciaEstoque conferencia(o);
    state.ResumeTiming();
    const long long antes = Conexao->ComandosEnviados();
    conferencia.Preparar();
    correcoes = 0;
    while (!conferencia.Terminou()) correcoes += static_cast<long long>(conferencia.ProximoLote().size());
    comandos = Conexao->ComandosEnviados() - antes;
  }
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
  state.counters["linhas_gravadas"] = static_cast<double>(correcoes);
}

// The floor the recount is measured against: one sum per variant.
void SomaSimplesDosItens(benchmark::State& state) {
  for (auto _ : state) {
    ExecutarMeu(QStringLiteral("select codmer, sum(q) from (select codmer, qua as q from itepeden union all "
                               "select codmer, -quaven from itepedsa) i group by codmer"));
  }
}

// The floor with the writing: the same sums written over every stock row
// in one statement, as the recount must when every row differs.
void SomaSimplesGravadaNoEstoque(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Conexao->ExecSQL("update iteest set estest = 0");
    state.ResumeTiming();
    ExecutarMeu(QStringLiteral("update iteest e set estest = s.q from (select codmer, sum(q) as q from (select codmer, "
                               "qua as q from itepeden union all select codmer, -quaven from itepedsa) i group by "
                               "codmer) s where e.codmer = s.codmer and e.codest = 1"));
  }
}

void ExportarDuzentosMilProdutos(benchmark::State& state) {
  const QString arquivo = QDir(PastaSistema).filePath(QStringLiteral("Tabela.Txt"));
  for (auto _ : state) GravarTabelaProdutos(arquivo);
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  state.counters["produtos"] = VariantesConferencia;
  state.counters["bytes"] = static_cast<double>(QFile(arquivo).size());
  state.counters["pico_memoria_MiB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
}

BENCHMARK(SomaSimplesDosItens)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SomaSimplesGravadaNoEstoque)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ConferirDuzentasMilVariantes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ConferirEstoqueJaCerto)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ExportarDuzentosMilProdutos)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto a = std::make_shared<AmbienteConferencia>();
    return std::shared_ptr<void>(a);
  });
}
