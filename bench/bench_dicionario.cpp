// Figures of the schema check on a generated dictionary of 500 tables of 20
// columns: creating the whole schema, the check at start-up that finds
// nothing to change (time and statements sent), and the forced check with its
// read test of every index.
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
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"

namespace {

constexpr int Tabelas = 500;
constexpr int Colunas = 20;


// The dictionary: a key "cod autoinc*" and 19 columns of the usual types.
QByteArray GerarDicionario() {
  static const char* const tipos[] = {"character(40)", "integer", "numeric", "date", "double precision",
                                      "smallint", "text", "character(10)", "time", "boolean"};
  QByteArray tabelas = "[geral]\r\nconferido=0\r\n[tabelas]\r\n", campos;
  for (int t = 0; t < Tabelas; ++t) {
    const QByteArray nome = "tab" + QByteArray::number(t);
    tabelas += nome + "=Tabela " + QByteArray::number(t) + "\r\n";
    campos += "[" + nome + ".campos]\r\ncod=autoinc*\r\n";
    for (int c = 1; c < Colunas; ++c)
      campos += "campo" + QByteArray::number(c) + "=" + tipos[c % 10] + "\r\n";
    campos += "[" + nome + ".indices]\r\ncod=1\r\ncampo1=1\r\n";
  }
  return tabelas + campos;
}

// A private program folder and database, removed at the end.
struct Ambiente {
  QTemporaryDir pasta;
  std::unique_ptr<BancoBench> banco;
  Ambiente() {
    QDir(pasta.path()).mkpath("ini");
    PastaSistema = pasta.path();
    QFile f(pasta.path() + "/ini/tabelas.ini");
    if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("não foi possível gravar o dicionário");
    f.write(GerarDicionario());
    f.close();
    banco = std::make_unique<BancoBench>("bench_dic");
    Conexao = &banco->Conexao();
  }
  ~Ambiente() {
    Conexao = nullptr;
    banco.reset();
  }
};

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
  state.counters["tabelas"] = Tabelas;
  state.counters["colunas"] = Tabelas * Colunas;
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
}

// Runs first, on the empty database: every table and column is created.
void CriarEsquemaInteiro(benchmark::State& state) { Conferir(state, false, "0"); }
// Start-up: the column pass over a database already in line.
void ConferirSemMudancas(benchmark::State& state) { Conferir(state, false, "0"); }
// The re-index command: the read test of every index of every table.
void ConferirForcadoSemMudancas(benchmark::State& state) { Conferir(state, true, "1"); }

BENCHMARK(CriarEsquemaInteiro)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(ConferirSemMudancas)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(ConferirForcadoSemMudancas)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::make_shared<Ambiente>(); });
}
