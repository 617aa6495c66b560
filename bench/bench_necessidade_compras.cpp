// Figures of the purchase needs report ("Consultar" to its preview) over
// 50,000 variants stocked at location 1 (one in ten with stock), 5,000 open
// purchase-order items and 2,000 open reservation items (goal: under 5 s,
// the open orders and reservations read in two statements, not once per
// variant), summarised and detailed.  Nearly all of the time is the
// preview drawing the listed lines; reading the rows is a small share.  The schema is the shipped dictionary
// (finance, sales and production parts); the server comes from BENCH_HOST /
// BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QFile>
#include <memory>

#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/ui/radiogroup.h"
#include "purchasing/reports/rneccom.h"

namespace {

struct AmbienteNecessidade : EsquemaBench {
  AmbienteNecessidade() : EsquemaBench("bench_necessidade_compras", {"Fin", "Ven", "Pro"}) {
    QFile layout(pasta.path() + "/ini/RelNecCom.ini");
    if (layout.open(QIODevice::WriteOnly)) layout.write("[Configuracao]\r\nVersao=2\r\n[Configuracoes]\r\n");
    layout.close();
    TConexao& c = *Conexao;
    c.ExecSQL("insert into subsecmer (cod, subsecmer) select g, 'Sub ' || g from generate_series(1, 20) g");
    c.ExecSQL("insert into padmer (cod, padmer) values ('01', 'Azul'), ('02', 'Preto')");
    c.ExecSQL("insert into mercador (cod, codbar, mer, desfor, codpad, codtam, codsubsecmer, ativo) "
              "select g, 'R' || (g / 10), 'Produto ' || (g / 10), 'Forn ' || g, '0' || (1 + g % 2), "
              "(array['P', 'M', 'G', 'GG', 'XG'])[1 + g % 5], 1 + g % 20, 1 from generate_series(1, 50000) g");
    c.ExecSQL("insert into iteest (codest, codmer, estest) select 1, g, case when g % 10 = 0 then g % 7 - 3 else 0 end "
              "from generate_series(1, 50000) g");
    c.ExecSQL("insert into ordcom (cod, dat, codfor) select g, date '2026-01-01' + g % 90, 1 from generate_series(1, 500) g");
    c.ExecSQL("insert into iteordcom (codordcom, codmer, quaped, quaent, ordenc) select 1 + g % 500, g * 7 % 50000 + 1, "
              "10, g % 4, 0 from generate_series(1, 5000) g");
    c.ExecSQL("insert into resmer (cod, dat, codpedpro) select g, date '2026-01-01' + g % 60, g from generate_series(1, 200) g");
    c.ExecSQL("insert into iteresmer (codresmer, codmer, quaped, quaent) select 1 + g % 200, g * 13 % 50000 + 1, 8, 0 "
              "from generate_series(1, 2000) g");
    c.ExecSQL("analyze");
    RegCli.Cadastro[EmpresaAtual].Producao = true;
  }
};

void NecessidadeCompras(benchmark::State& state) {
  MedidaBench medida;
  for (auto _ : state) {
    state.PauseTiming();
    TRelNecCom f;
    f.rgEst->SetItemIndex(static_cast<int>(state.range(0)));
    f.rgTip->SetItemIndex(static_cast<int>(state.range(1)));
    MedirNoBench(state, medida, [&f] { f.bImpClick(); });
    state.ResumeTiming();
  }
  state.counters["ms_por_consulta"] = medida.milissegundos / static_cast<double>(state.iterations());
  state.counters["comandos_enviados"] = static_cast<double>(medida.comandos) / static_cast<double>(state.iterations());
}

// The stock choice (1 "Insuficiente", about 2,500 lines; 2 "Ambos", about
// 10,500) and the kind (0 "Detalhado", 1 "Resumido").
BENCHMARK(NecessidadeCompras)
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({2, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::shared_ptr<void>(std::make_shared<AmbienteNecessidade>()); });
}
