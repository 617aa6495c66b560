// Figures of "Estatística de Itens Vendidos" by month over a year: 20,000
// sales with 100,000 items of 5,000 products and 2,000 items taken back by
// exchanges (goal: the grid filled in under 2 s; the statements sent grow
// neither with the number of items nor with the number of months).  The schema is the shipped
// dictionary (finance and sales parts); the server comes from BENCH_HOST /
// BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <memory>

#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/radiogroup.h"
#include "sales/reports/relestiteven.h"

namespace {

struct AmbienteRelEstIteVen : EsquemaBench {
  AmbienteRelEstIteVen() : EsquemaBench("bench_relestiteven", {"Fin", "Ven"}) {
    Pg.gCodUsuario = "1";
    CodEstoqueAtual = 3;
    TConexao& c = *Conexao;
    c.ExecSQL("insert into categori (cod, cat) select g, 'Categoria ' || g from generate_series(1, 5) g");
    c.ExecSQL("insert into mercador (cod, codbar, mer, codtam, valven, ativo) "
              "select g, 'REF' || lpad(g::text, 5, '0'), 'Produto ' || g, "
              "(array['P','M','G','GG','XG'])[1 + (g - 1) % 5], 60, 1 from generate_series(1, 5000) g");
    c.ExecSQL("insert into iteest (codest, codmer, estest) select 3, g, g % 20 from generate_series(1, 5000) g");
    c.ExecSQL("insert into pedsai (cod, codven, codcli, codcat, dat, valbru, valliq, valdestro) "
              "select g, 1, 1, 1 + g % 5, date '2025-01-01' + g % 365, 300, 290, 0 from generate_series(1, 20000) g");
    c.ExecSQL("insert into itepedsa (codped, codmer, quaven, valven, valcus) "
              "select 1 + g % 20000, 1 + g % 5000, 1 + g % 3, 50 + g % 2, 30 from generate_series(1, 100000) g");
    c.ExecSQL("insert into trodev (cod, dat, codcli, codcat, codpedsai) "
              "select g, date '2025-01-01' + g % 365, 1, 1, case when g % 4 = 0 then null else g end "
              "from generate_series(1, 1000) g");
    c.ExecSQL("insert into itetrode (codtrodev, codmer, qua, val, valcus) "
              "select 1 + g % 1000, 1 + g % 5000, 1, 50, 30 from generate_series(1, 2000) g");
    c.ExecSQL("analyze");
  }
};

void EstatisticaPorMes(benchmark::State& state) {
  MedidaBench medida;
  int linhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TRelEstIteVen f;
    f.rg->Botao(2)->click();
    f.eDatIni->setText("01/2025");
    f.eDatFin->setText("12/2025");
    MedirNoBench(state, medida, [&f] { f.bApl->click(); });
    linhas = f.sg->rowCount();
    state.ResumeTiming();
  }
  state.counters["linhas"] = linhas;
  state.counters["ms_por_consulta"] = medida.milissegundos / static_cast<double>(state.iterations());
  state.counters["comandos_enviados"] = static_cast<double>(medida.comandos) / static_cast<double>(state.iterations());
}

BENCHMARK(EstatisticaPorMes)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv,
                                   [] { return std::shared_ptr<void>(std::make_shared<AmbienteRelEstIteVen>()); });
}
