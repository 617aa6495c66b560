// Figures of the schema check on a generated dictionary of 500 tables of 20
// columns: creating the whole schema (one statement per table), beside the
// same schema built one statement per column (each table with its key
// fields, then one column added at a time: what the check sent before a new
// table got all its columns at once); the check at start-up that finds
// nothing to change (time and statements sent), and the forced check with
// its read test of every index.
// The server comes from BENCH_HOST / BENCH_PORT (a socket folder or host).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <stdexcept>
#include <memory>

#include "bench/banco_bench.h"
#include "bench/dicionario_gerado.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"

namespace {

// A private program folder and database, removed at the end.
struct Ambiente {
  QTemporaryDir pasta;
  std::unique_ptr<BancoBench> banco;
  Ambiente() {
    PastaSistema = pasta.path();
    GravarDicionarioGerado();
    banco = std::make_unique<BancoBench>("bench_dic");
    Conexao = &banco->Conexao();
  }
  ~Ambiente() {
    Conexao = nullptr;
    banco.reset();
  }
};

void ContarComandos(benchmark::State& state, long long comandos) {
  state.counters["tabelas"] = TabelasGeradas;
  state.counters["colunas"] = TabelasGeradas * ColunasGeradas;
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
}

// One check; the statements it sent go into the counters.
void Conferir(benchmark::State& state, bool forcado, const char* conferido) {
  long long comandos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    GravarValorIni("\\ini\\tabelas.ini", "geral", "conferido", conferido);
    const long long antes = Conexao->ComandosEnviados();
    state.ResumeTiming();
    ConferirTabelas("", forcado, nullptr, nullptr, "");
    comandos = Conexao->ComandosEnviados() - antes;
  }
  ContarComandos(state, comandos);
}

// Runs first, on the empty database, and leaves it empty again.  A
// dictionary of the key fields alone creates each table with its key; the
// check of the whole dictionary that follows adds every other column with a
// statement of its own.
void CriarEsquemaPorColuna(benchmark::State& state) {
  long long comandos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    GravarDicionarioGerado("chaves.ini", 1);
    GravarValorIni("\\ini\\tabelas.ini", "geral", "conferido", "0");
    const long long antes = Conexao->ComandosEnviados();
    state.ResumeTiming();
    ConferirTabelas("chaves.ini", false, nullptr, nullptr, "");
    ConferirTabelas("", false, nullptr, nullptr, "");
    state.PauseTiming();
    comandos = Conexao->ComandosEnviados() - antes;
    Conexao->ExecSQL("drop schema public cascade");
    Conexao->ExecSQL("create schema public");
    state.ResumeTiming();
  }
  ContarComandos(state, comandos);
}
// On the empty database: every table is created with all its columns.
void CriarEsquemaInteiro(benchmark::State& state) { Conferir(state, false, "0"); }
// Start-up: the column pass over a database already in line.
void ConferirSemMudancas(benchmark::State& state) { Conferir(state, false, "0"); }
// The re-index command: the read test of every index of every table.
void ConferirForcadoSemMudancas(benchmark::State& state) { Conferir(state, true, "1"); }

BENCHMARK(CriarEsquemaPorColuna)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(CriarEsquemaInteiro)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(ConferirSemMudancas)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(ConferirForcadoSemMudancas)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::make_shared<Ambiente>(); });
}
