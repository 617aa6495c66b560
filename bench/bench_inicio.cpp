// Figures of the start-up, from its launch to the main window ready (login
// answered by a script, every dialog answered by the bench's answerer), with
// the shipped dictionary parts (resources/ini):
//   - on a database already up to date: the start of every working day;
//   - on an empty database: the first start of an installation, which
//     creates the whole schema.
// Counters: the statements the start-up sent to the server.
// The server comes from BENCH_HOST / BENCH_PORT (a socket folder or host).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

#include "bench/banco_bench.h"
#include "bench/pasta_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "shell/etapas_execucao.h"
#include "shell/inicio.h"
#include "shell/menu_principal.h"
#include "shell/telas_inicio.h"

namespace {

// A program folder laid out as an installation: the shipped INI files under
// ini/ and a config.ini pointing at the database.
class Pasta {
public:
  Pasta() {
    if (!pasta_.isValid()) throw std::runtime_error("não foi possível criar a pasta do programa");
  }
  QString Caminho() const { return pasta_.path(); }

  // A fresh copy of the shipped files: no dictionary merged yet.
  void Instalar(const QString& banco) { InstalarPastaBench(pasta_.path(), banco); }

private:
  QTemporaryDir pasta_;
};

// One start-up into a new main window; the statements it sent.  The run's
// connection is freed afterwards, as the log-off would.
long long Iniciar(const QString& pasta) {
  QMainWindow janela;
  CriarMenuPrincipal(janela);
  if (!ExecutarInicio(janela, OpcoesInicio{pasta, false})) throw std::runtime_error("a inicialização não chegou ao fim");
  const long long comandos = Conexao->ComandosEnviados();
  LiberarConsultasPermissao();
  delete Conexao;
  Conexao = nullptr;
  return comandos;
}

struct Ambiente {
  Pasta pasta;
  std::unique_ptr<BancoBench> banco;
  TelasInicio anteriores;

  Ambiente() {
    InstalarEtapasMenuPrincipal();
    InstalarEtapasExecucao();
    anteriores = InstalarTelasInicio({[] {
                                        Pg.gCodUsuario = "1";
                                        Pg.gUsuario = "Bench";
                                        return true;
                                      },
                                      {}, {}});
    banco = std::make_unique<BancoBench>("bench_inicio");
    pasta.Instalar(banco->Nome());
    Iniciar(pasta.Caminho());   // the schema, once
  }
  ~Ambiente() {
    InstalarTelasInicio(anteriores);
    banco.reset();
  }
};
Ambiente* ambiente = nullptr;

void InicioBancoAtualizado(benchmark::State& state) {
  long long comandos = 0;
  for (auto _ : state) comandos = Iniciar(ambiente->pasta.Caminho());
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
}

// Each run on a database of its own, created and dropped outside the time.
void InicioBancoVazio(benchmark::State& state) {
  long long comandos = 0;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Pasta pasta;
    auto banco = std::make_unique<BancoBench>(QString("bench_inicio_vazio%1").arg(n++));
    pasta.Instalar(banco->Nome());
    state.ResumeTiming();
    comandos = Iniciar(pasta.Caminho());
    state.PauseTiming();
    banco.reset();
    state.ResumeTiming();
  }
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
}

BENCHMARK(InicioBancoAtualizado)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(InicioBancoVazio)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto a = std::make_shared<Ambiente>();
    ambiente = a.get();
    return a;
  });
}
