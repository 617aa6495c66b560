// Figures of the data-set layer on a 100,000-row table: opening it and
// finding a row in its middle (time, peak memory, rows actually fetched),
// and 10,000 single-row edits posted in one transaction.
// The server comes from BENCH_HOST / BENCH_PORT (a socket folder or host).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <memory>

#include "bench/banco_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"

namespace {

constexpr int LinhasTabela = 100000;
constexpr int Edicoes = 10000;

// A private database with the 100,000-row table, dropped at the end.
struct Banco {
  BancoBench bench{"bench"};
  TConexao* conexao = &bench.Conexao();
  Banco() {
    conexao->ExecSQL(
        "create table item (cod integer primary key, nome varchar(40) not null, preco numeric(15,4),"
        " grupo integer, cadastro date)");
    conexao->ExecSQL(
        "insert into item select g, 'item ' || g, g * 1.25, g % 50, date '2020-01-01' + (g % 1000)"
        " from generate_series(1, $1::int) g", {LinhasTabela});
    conexao->ExecSQL("analyze item");
  }
};

Banco* banco = nullptr;

void AbrirELocalizarNoMeio(benchmark::State& state) {
  long long buscadas = 0;
  for (auto _ : state) {
    Tabela t;
    t.SetConnection(banco->conexao);
    t.SetTableName("item");
    t.Open();
    if (!t.Locate("cod", LinhasTabela / 2)) state.SkipWithError("linha não encontrada");
    benchmark::DoNotOptimize(t.FieldByName("nome")->AsString());
    buscadas = t.LinhasBuscadas();
  }
  state.counters["linhas_da_tabela"] = LinhasTabela;
  state.counters["linhas_buscadas"] = static_cast<double>(buscadas);
  state.counters["pico_memoria_kB"] = static_cast<double>(PicoMemoriaKb());
}

void EdicoesNumaTransacao(benchmark::State& state) {
  for (auto _ : state) {
    Tabela t;
    t.SetConnection(banco->conexao);
    t.SetTableName("item");
    t.Open();
    banco->conexao->StartTransaction();
    for (int i = 0; i < Edicoes && !t.Eof(); ++i) {
      t.Edit();
      t.FieldByName("preco")->SetAsCurrency(t.FieldByName("preco")->AsCurrency() + Decimal(1));
      t.Post();
      t.Next();
    }
    banco->conexao->Commit();
  }
  state.counters["edicoes"] = Edicoes;
  state.counters["edicoes_por_s"] =
      benchmark::Counter(Edicoes, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["pico_memoria_kB"] = static_cast<double>(PicoMemoriaKb());
}

BENCHMARK(AbrirELocalizarNoMeio)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();
BENCHMARK(EdicoesNumaTransacao)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  try {
    Banco b;
    banco = &b;
    std::printf("Memória de pico antes das medidas: %lld kB\n", PicoMemoriaKb());
    benchmark::RunSpecifiedBenchmarks();
    banco = nullptr;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench: %s\n", e.what());
    return 1;
  }
  benchmark::Shutdown();
  return 0;
}
