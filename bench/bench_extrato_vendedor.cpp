// Figures of "Extrato de Vendedor" over five years: a seller with 50,000
// sales (45,000 as main seller, 5,000 as auxiliary seller) and 1,000
// payments to his supplier record, printed to the preview (goal: under
// 1 s).  The same rows with the statement starting fifty years back cost
// the same: the statement walks the rows, not the days.  The schema is the
// shipped dictionary (finance and sales parts); the server comes from
// BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QPushButton>
#include <memory>

#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/edit_find.h"
#include "foundation/sessao/sessao.h"
#include "sales/reports/relextven.h"

namespace {

struct AmbienteExtratoVendedor : EsquemaBench {
  AmbienteExtratoVendedor() : EsquemaBench("bench_extrato_vendedor", {"Fin", "Ven"}) {
    QFile layout(pasta.path() + "/ini/RelExtVen.ini");
    if (layout.open(QIODevice::WriteOnly))
      layout.write("[Configuracoes]\r\nArquivo=1\r\nSaida=\\saida_extrato\r\nEjetar=1\r\n");
    layout.close();
    Pg.gCodUsuario = "1";
    TConexao& c = *Conexao;
    c.ExecSQL("insert into vendedor (cod, ven, porcom, codfor, saliniext) "
              "select g, 'Vendedor ' || g, 3, g, 100 from generate_series(1, 5) g");
    c.ExecSQL("insert into cliente (cod, fan, raz) select g, 'Cliente ' || g, 'Cliente ' || g || ' Ltda' "
              "from generate_series(1, 2000) g");
    c.ExecSQL("insert into pedsai (cod, codven, codcli, dat, valbru, valliq, porcom) "
              "select g, case when g <= 45000 then 1 else 2 end, 1 + g % 2000, current_date - g % 1826, 300, 290, "
              "1 + g % 5 from generate_series(1, 50000) g");
    c.ExecSQL("insert into venven (codpedsai, codven, porcom) select g, 1, 2 from generate_series(45001, 50000) g");
    c.ExecSQL("insert into pagar (cod, codfor) select g, 1 + g % 5 from generate_series(1, 200) g");
    c.ExecSQL("insert into parpag (codpag, vlrpag, pag, datpag) "
              "select 5 * (1 + g % 40), 150, 1, current_date - g % 1826 from generate_series(1, 1000) g");
    c.ExecSQL("analyze");
  }
};

void Extrato(benchmark::State& state) {
  Conexao->ExecSQL(QStringLiteral("update vendedor set datiniext = current_date - %1 where cod = 1")
                       .arg(state.range(0) * 365 + 1));
  MedidaBench medida;
  for (auto _ : state) {
    state.PauseTiming();
    TRelExtVen f;
    f.eCodVen->SetText(QStringLiteral("1"));
    MedirNoBench(state, medida, [&f] { f.BitBtn1->click(); });
    state.ResumeTiming();
  }
  state.counters["anos"] = static_cast<double>(state.range(0));
  state.counters["ms_por_extrato"] = medida.milissegundos / static_cast<double>(state.iterations());
  state.counters["comandos_enviados"] = static_cast<double>(medida.comandos) / static_cast<double>(state.iterations());
}

BENCHMARK(Extrato)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(
      argc, argv, [] { return std::shared_ptr<void>(std::make_shared<AmbienteExtratoVendedor>()); });
}
