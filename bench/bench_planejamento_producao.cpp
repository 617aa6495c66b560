// Figures of the production planning's "Consultar" over half a year: 300
// finished products planned in each of 26 weeks, each made of two of 100
// parts, each part of two of 200 materials, each material of one of 50
// bases (three levels below the product), with operations at four cost
// centres; timed from the button to the chart.  The compositions are read
// once per run, not per week or product.  Goal: under 2 s.  The server
// comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QTableWidget>
#include <memory>

#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "production/planning/movplaven.h"

namespace {

constexpr int ProdutosPlano = 300, SemanasPlano = 26;

struct AmbientePlanejamento : EsquemaBench {
  AmbientePlanejamento() : EsquemaBench("bench_planejamento_producao", {"Fin", "Ven", "Pro"}) {
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 10), QTime(10, 0)); });
    CodEstoqueAtual = 1;
    Conexao->ExecSQL("insert into secmer (cod, secmer, tip) values (1, 'ACABADOS', 0), (2, 'INSUMOS', 1)");
    // Codes: products 1-300, parts 1001-1100, materials 2001-2200, bases 3001-3050.
    Conexao->ExecSQL("insert into mercador (cod, codbar, mer, codsecmer, estmin, ativo)"
                     " select g, 'P' || g, 'PRODUTO ' || g, 1, 0, 1 from generate_series(1, $1::int) g"
                     " union all select 1000 + g, 'M' || g, 'PARTE ' || g, 2, 10, 1 from generate_series(1, 100) g"
                     " union all select 2000 + g, 'I' || g, 'MATERIAL ' || g, 2, 50, 1 from generate_series(1, 200) g"
                     " union all select 3000 + g, 'B' || g, 'BASE ' || g, 2, 20, 1 from generate_series(1, 50) g",
                     {ProdutosPlano});
    Conexao->ExecSQL("insert into commer (codmermas, codmersla, qua)"
                     " select p, 1001 + (p * 2 + k) % 100, 1 + k from generate_series(1, $1::int) p, generate_series(0, 1) k"
                     " union all select 1000 + m, 2001 + (m * 2 + k) % 200, 0.5 from generate_series(1, 100) m,"
                     " generate_series(0, 1) k"
                     " union all select 2000 + i, 3001 + i % 50, 0.25 from generate_series(1, 200) i",
                     {ProdutosPlano});
    Conexao->ExecSQL("insert into iteest (codest, codmer, estest, estatu) select 1, cod, 100, 100 from mercador where cod > 1000");
    Conexao->ExecSQL("insert into merfor (codfor, codmer, temche) select 1, cod, cod % 30 from mercador where cod > 1000");
    Conexao->ExecSQL("insert into cencus (cod, cencus, efi) values (1, 'CORTE', 0.8), (2, 'COSTURA', 1), "
                     "(3, 'ACABAMENTO', 0), (4, 'MONTAGEM', 1.2)");
    Conexao->ExecSQL("insert into opeprome (codmerpro, codcencus, tem)"
                     " select p, 1 + (p + k) % 4, 0.1 * (1 + k) from generate_series(1, $1::int) p, generate_series(0, 1) k"
                     " union all select 1000 + m, 1 + m % 4, 0.05 from generate_series(1, 100) m",
                     {ProdutosPlano});
    Conexao->ExecSQL("insert into plaven (codmer, dat, qua)"
                     " select p, date '2026-03-02' + 7 * w, 10 + (p + w) % 7 from generate_series(1, $1::int) p,"
                     " generate_series(0, $2::int - 1) w",
                     {ProdutosPlano, SemanasPlano});
    Conexao->ExecSQL("analyze");
  }
};

void PlanejamentoDoSemestre(benchmark::State& state) {
  MedidaBench medida;
  int materiais = 0, colunas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto form = std::make_unique<TmovPlaVen>();
    form->eDatIni->setText("02/03/2026");
    form->eDatFin->setText(QDate(2026, 3, 2).addDays(7 * (SemanasPlano - 1)).toString("dd/MM/yyyy"));
    MedirNoBench(state, medida, [&] { form->Button1Click(); });
    materiais = form->sgNec->rowCount(), colunas = form->sgNec->columnCount();
    state.ResumeTiming();
  }
  state.counters["produtos"] = ProdutosPlano;
  state.counters["semanas"] = SemanasPlano;
  // What the run found: every part, material and base; five fixed columns and the weeks.
  state.counters["materiais"] = materiais;
  state.counters["colunas"] = colunas;
}

BENCHMARK(PlanejamentoDoSemestre)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::make_shared<AmbientePlanejamento>(); });
}
