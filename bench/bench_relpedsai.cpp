// Figures of the sales report over a year: 20,000 sales with 100,000 items,
// 2,000 exchanges, and 60,000 receivable instalments, listed with "Exibir:
// Vista/Prazo" (goal: list and totals under 2 s; the statements sent do not
// grow with the number of sales), then with "Forma de Pagamento:" too (goal:
// the payment-form summary adds under 1 s, one statement more).  The schema is the shipped dictionary
// (finance and sales parts); the server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "sales/reports/relpedsai.h"

namespace {

struct AmbienteRelPedSai : EsquemaBench {
  AmbienteRelPedSai() : EsquemaBench("bench_relpedsai", {"Fin", "Ven"}) {
    TConexao& c = *Conexao;
    c.ExecSQL("insert into vendedor (cod, ven, porcom) select g, 'Vendedor ' || g, g % 4 from generate_series(1, 40) g");
    c.ExecSQL("insert into cliente (cod, fan, raz) select g, 'Cliente ' || g, 'Cliente ' || g || ' Ltda' "
              "from generate_series(1, 2000) g");
    c.ExecSQL("insert into pedsai (cod, codven, codcli, dat, conrec, valbru, valdestro, valliq, codtrodev) "
              "select g, 1 + g % 40, 1 + g % 2000, date '2025-01-01' + g % 365, 1, 300, "
              "case when g % 10 = 0 then 40 else 0 end, 290, case when g % 10 = 0 then g / 10 end "
              "from generate_series(1, 20000) g");
    c.ExecSQL("insert into itepedsa (codped, codmer, quaven, valven, valcus) "
              "select 1 + g % 20000, 1 + g % 500, 1 + g % 3, 50, 30 from generate_series(1, 100000) g");
    c.ExecSQL("insert into itetrode (codtrodev, codmer, qua, valcus) select g, 1, 1, 30 from generate_series(1, 2000) g");
    c.ExecSQL("insert into receber (cod, codped, codcli) select g, g, 1 + g % 2000 from generate_series(1, 20000) g");
    c.ExecSQL("insert into cc (cod, uticai) values (1, 1), (2, 0)");
    c.ExecSQL("insert into lancc (cod, datlan, codcc, vlr) select g, date '2025-01-01' + g % 365, 1 + g % 2, 10 "
              "from generate_series(1, 20000) g");
    c.ExecSQL("insert into parrec (cod, codrec, datven, pag, vlrpag, datpag, codforpag, codlancc) "
              "select g + 1, 1 + g % 20000, date '2025-01-01' + g % 380, g % 2, 100, date '2025-01-01' + g % 370, "
              "1 + g % 3, case when g % 3 = 2 then 1 + g % 20000 end from generate_series(0, 59999) g");
    c.ExecSQL("insert into chrec (cod, codban, vlr, datpre) select g, case g % 3 when 0 then 237 when 1 then 950 "
              "else 1001 end, 100, date '2025-01-01' + g % 365 from generate_series(1, 10000) g");
    c.ExecSQL("insert into chxrec (cod, codparrec, codchrec) select g, 1 + (g * 3) % 60000, 1 + g % 10000 "
              "from generate_series(1, 20000) g");
    c.ExecSQL("analyze");
  }
};

void ListarAno(benchmark::State& state) {
  MedidaBench medida;
  int linhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    tRelPedSai f;
    f.eDatIni->setText("01/01/2025");
    f.eDatFin->setText("31/12/2025");
    f.cbTip->setChecked(true);
    f.cbForPag->setChecked(state.range(0) == 1);
    MedirNoBench(state, medida, [&f] { f.Button1->click(); });
    linhas = f.sg->rowCount();
    state.ResumeTiming();
  }
  state.counters["linhas"] = linhas;
  state.counters["ms_por_consulta"] = medida.milissegundos / static_cast<double>(state.iterations());
  state.counters["comandos_enviados"] = static_cast<double>(medida.comandos) / static_cast<double>(state.iterations());
}

// 0: the list and the seller totals; 1: with the payment-form summary.
BENCHMARK(ListarAno)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::shared_ptr<void>(std::make_shared<AmbienteRelPedSai>()); });
}
