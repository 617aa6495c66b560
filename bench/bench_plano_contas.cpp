// Figures of the chart-of-accounts summary: 20,000 instalments (payable and
// receivable) of 4,000 headers, 40,000 allocation rows over 300 accounts,
// gathered per account with monthly columns and rolled up (goal: under
// 3 s; the allocations read in one statement per kind, not per
// instalment).  The server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "finance/treasury/planocontas/relatorio_plano_contas.h"
#include "foundation/db/conexao.h"

namespace {

struct AmbientePlano : EsquemaBench {
  AmbientePlano() : EsquemaBench("bench_plano_contas", {"Fin", "Ven"}) {
    Conexao->ExecSQL("insert into placon (cod, codseq, placon, codplacon) select g, g::text, 'Grupo ' || g, null "
                     "from generate_series(1, 20) g");
    Conexao->ExecSQL("insert into placon (cod, codseq, placon, codplacon) select g, (g % 20 + 1) || '.' || g, "
                     "'Conta ' || g, g % 20 + 1 from generate_series(21, 300) g");
    Conexao->ExecSQL("insert into cencus (cod, cencus) select g, 'Centro ' || g from generate_series(1, 10) g");
    Conexao->ExecSQL("insert into forneced (cod, fan) select g, 'Fornecedor ' || g from generate_series(1, 200) g");
    Conexao->ExecSQL("insert into cliente (cod, fan) select g, 'Cliente ' || g from generate_series(1, 200) g");
    Conexao->ExecSQL("insert into pagar (cod, codfor, doc, datemi, codcat) select g, g % 200 + 1, 'P' || g, "
                     "date '2026-01-01' + (g % 360), 1 from generate_series(1, 2000) g");
    Conexao->ExecSQL("insert into receber (cod, codcli, doc, datemi, codcat) select g, g % 200 + 1, 'R' || g, "
                     "date '2026-01-01' + (g % 360), 1 from generate_series(1, 2000) g");
    Conexao->ExecSQL("insert into parpag (codpag, numpar, vlrpag, datven, pag) select g % 2000 + 1, (g / 2000 + 1)::text, "
                     "g % 500 + 1, date '2026-01-01' + (g % 360), g % 2 from generate_series(1, 10000) g");
    Conexao->ExecSQL("insert into parrec (codrec, numpar, vlrpag, datven, pag) select g % 2000 + 1, (g / 2000 + 1)::text, "
                     "g % 400 + 1, date '2026-01-01' + (g % 360), g % 2 from generate_series(1, 10000) g");
    Conexao->ExecSQL("insert into movplaco (codmov, tipmov, codplacon, codcencus, val) select g % 2000 + 1, "
                     "case when g <= 20000 then 2 else 3 end, g % 280 + 21, g % 10 + 1, g % 300 + 1 "
                     "from generate_series(1, 40000) g");
    Conexao->ExecSQL("analyze");
  }
};

void ResumoPlano(benchmark::State& state) {
  long long comandos = 0;
  size_t linhas = 0;
  for (auto _ : state) {
    FiltrosPlanoContas f;
    f.resumoMensal = true;
    f.emissaoIni = QStringLiteral("01/01/2026");
    f.emissaoFim = QStringLiteral("31/12/2026");
    f.centroCusto = state.range(0) ? QStringLiteral("3") : QString();
    ResultadoPlanoContas r;
    const long long antes = Conexao->ComandosEnviados();
    ExecutarPlanoContas(f, r);
    PreencheNivel(r);
    comandos = Conexao->ComandosEnviados() - antes;
    linhas = r.linhas.size();
  }
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
  state.counters["linhas"] = static_cast<double>(linhas);
}

BENCHMARK(ResumoPlano)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::shared_ptr<void>(std::make_shared<AmbientePlano>()); });
}
