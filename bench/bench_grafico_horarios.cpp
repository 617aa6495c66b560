// Figures of the tracking board's chart: "Executar" over 30 days for 300
// orders of six operations each (one cost centre per operation), the
// board's rows already read, offscreen.  The server comes from BENCH_HOST
// / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QWidget>

#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "production/planning/grafico_horarios.h"

namespace {

constexpr int OrdensGra = 300, OperacoesGra = 6, DiasGra = 30;
const QDate kInicioGra(2026, 3, 2);

struct AmbienteGrafico : EsquemaBench {
  AmbienteGrafico() : EsquemaBench("bench_grafico_horarios", {"Fin", "Ven", "Pro"}) {
    Conexao->ExecSQL("insert into cencus (cod, cencus, capdia) select g, 'CELULA ' || g, 8 "
                     "from generate_series(1, $1::int) g",
                     {OperacoesGra});
    Conexao->ExecSQL("insert into mercador (cod, codbar, mer, ativo) values (1, 'R1', 'PRODUTO', 1)");
    Conexao->ExecSQL("insert into opeprome (codmerpro, codopepro, codcencus, tem) "
                     "select 1, g, g, 0.25 from generate_series(1, $1::int) g",
                     {OperacoesGra});
  }
};

// Each order waits in every operation, started on one of the period's days.
std::vector<LinhaQuadro> LinhasGrafico() {
  std::vector<LinhaQuadro> linhas;
  for (int o = 1; o <= OrdensGra; ++o) {
    LinhaQuadro l;
    l.codPedPro = o, l.priPro = o % 5, l.codBar = "R1", l.mer = "PRODUTO", l.codPed = QString::number(o);
    for (int op = 1; op <= OperacoesGra; ++op)
      l.operacoes.push_back({op, "ETAPA", 10 + o % 7, QString::number(op), kInicioGra.addDays((o + op) % DiasGra), "0.25"});
    linhas.push_back(std::move(l));
  }
  return linhas;
}

void ExecutarGraficoHorarios(benchmark::State& state) {
  const std::vector<LinhaQuadro> linhas = LinhasGrafico();
  MedidaBench medida;
  for (auto _ : state) {
    state.PauseTiming();
    QWidget grafico;
    const PeriodoHorarios p{kInicioGra, kInicioGra.addDays(DiasGra - 1), 300, 1200, false};
    MedirNoBench(state, medida, [&] { DesenharGraficoHorarios(&grafico, p, linhas, nullptr); });
    state.ResumeTiming();
  }
  state.counters["ordens"] = OrdensGra;
  state.counters["operacoes"] = OrdensGra * OperacoesGra;
}

BENCHMARK(ExecutarGraficoHorarios)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::make_shared<AmbienteGrafico>(); });
}
