// Figures of the batch receipt on the shipped schema: a cash-box receipt of
// 250 instalments and a cheque receipt of 20 cheques for 12 instalments
// (goal: both within 300 ms, growing with the rows): time and statements
// sent.  The server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "business/quadro.h"
#include "business/receber_contas.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/sessao.h"

namespace {

struct AmbienteRecebimento : EsquemaBench {
  long long proxima = 1;

  AmbienteRecebimento() : EsquemaBench("bench_recebimento", {"Fin"}) {
    Conexao->ExecSQL("insert into cc (cod, sal) values (1, 0)");
    Conexao->ExecSQL("insert into receber (cod, codcli, codcat) values (1, 1, 1)");
    Pg.gCodUsuario = "1";
  }
  // n fresh instalments of 10, as the rows of a receipt grid.
  std::unique_ptr<QTableWidget> Parcelas(int n) {
    auto g = std::make_unique<QTableWidget>(n, 10);
    Conexao->ExecSQL("insert into parrec (cod, codrec, numpar, vlrpag, pag) "
                     "select g, 1, '1', 10, 0 from generate_series($1::bigint, $2::bigint) g",
                     {proxima, proxima + n - 1});
    for (int i = 0; i < n; ++i, ++proxima) {
      const QStringList c{QString::number(proxima), "1", "1", "", "10", "0", "10", "10", "0", ""};
      for (int k = 0; k < 10; ++k) g->setItem(i, k, new QTableWidgetItem(c[k]));
    }
    return g;
  }
};

AmbienteRecebimento* ambienteRecebimento = nullptr;

void Medir(benchmark::State& state, int parcelas, int cheques) {
  long long comandos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto grade = ambienteRecebimento->Parcelas(parcelas);
    std::unique_ptr<QTableWidget> gradeCheques;
    if (cheques > 0) {
      gradeCheques = std::make_unique<QTableWidget>(cheques, 8);
      for (int i = 0; i < cheques; ++i) {
        gradeCheques->setItem(i, 0, new QTableWidgetItem("237"));
        gradeCheques->setItem(i, 5, new QTableWidgetItem("6,00"));
      }
    }
    const long long antes = Conexao->ComandosEnviados();
    state.ResumeTiming();
    const bool ok = ReceberContas(grade.get(), cheques > 0 ? "1" : "3", "10/06/2026", "", "1", gradeCheques.get(),
                                  Decimal(), Decimal(), "", false);
    comandos = Conexao->ComandosEnviados() - antes;
    if (!ok) {
      std::fprintf(stderr, "%s\n", qPrintable(UltimaMensagemErro));
      state.SkipWithError("o recebimento falhou");
      break;
    }
  }
  state.counters["parcelas"] = parcelas;
  state.counters["cheques"] = cheques;
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
}

void CaixaDuzentasECinquentaParcelas(benchmark::State& state) { Medir(state, static_cast<int>(state.range(0)), 0); }
void VinteChequesDozeParcelas(benchmark::State& state) { Medir(state, 12, 20); }

BENCHMARK(CaixaDuzentasECinquentaParcelas)->Arg(125)->Arg(250)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(VinteChequesDozeParcelas)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto a = std::make_shared<AmbienteRecebimento>();
    ambienteRecebimento = a.get();
    return std::shared_ptr<void>(a);
  });
}
