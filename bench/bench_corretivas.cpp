// Figures of the corrective routines on an installation already corrected
// (every start after the first): the time they take and the statements they
// send (the lock, one read of the catalogue and the few reads of the steps
// that look at data).  The installation is the shipped dictionary, brought
// up by one whole start-up that also ran the routines for the first time.
// The server comes from BENCH_HOST / BENCH_PORT (a socket folder or host).
#include <benchmark/benchmark.h>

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
#include "shell/corretivas/rotinas_corretivas.h"
#include "shell/inicio.h"
#include "shell/telas_inicio.h"

namespace {

struct Ambiente {
  QTemporaryDir pasta;
  std::unique_ptr<BancoBench> banco;
  TelasInicio anteriores;

  Ambiente() {
    if (!pasta.isValid()) throw std::runtime_error("não foi possível criar a pasta do programa");
    banco = std::make_unique<BancoBench>("bench_corretivas");
    InstalarPastaBench(pasta.path(), banco->Nome());
    InstalarEtapaRotinasCorretivas();
    anteriores = InstalarTelasInicio({[] {
                                        Pg.gCodUsuario = "1";
                                        Pg.gUsuario = "Bench";
                                        return true;
                                      },
                                      {}, {}});
    QMainWindow janela;
    if (!ExecutarInicio(janela, OpcoesInicio{pasta.path(), false}))
      throw std::runtime_error("a inicialização não chegou ao fim");
    LiberarConsultasPermissao();
    delete Conexao;
    Conexao = &banco->Conexao();
  }
  ~Ambiente() {
    InstalarTelasInicio(anteriores);
    Conexao = nullptr;
    banco.reset();
  }
};

void RotinasCorretivasBancoAtualizado(benchmark::State& state) {
  long long comandos = 0;
  for (auto _ : state) {
    const long long antes = Conexao->ComandosEnviados();
    RotinasCorretivas();
    comandos = Conexao->ComandosEnviados() - antes;
  }
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
}

BENCHMARK(RotinasCorretivasBancoAtualizado)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::make_shared<Ambiente>(); });
}
