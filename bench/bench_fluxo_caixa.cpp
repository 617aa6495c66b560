// Figures of the cash flow: 20,000 open instalments (receivable and
// payable), 5,000 cheques (received and issued) and 200 customer orders
// spread over 90 days, read and projected for a month and for the whole
// 90 days (goal: under 2 s; the statements sent the same for both).  The
// server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "finance/treasury/fluxo/fluxo_caixa.h"
#include "finance/treasury/fluxo/fontes_fluxo.h"
#include "foundation/db/conexao.h"

namespace {

struct AmbienteFluxo : EsquemaBench {
  AmbienteFluxo() : EsquemaBench("bench_fluxo_caixa", {"Fin", "Ven", "Imo"}) {
    Conexao->ExecSQL("insert into banco (cod, ban, poradm) values (1, 'Banco', 0), (901, 'Cartão', 3)");
    Conexao->ExecSQL("insert into categori (cod, cat) select g, 'Empresa ' || g from generate_series(1, 3) g");
    Conexao->ExecSQL("insert into cc (cod, codban, cc, sal, entflucai, codcat, ativo) select g, 1, 'C' || g, 1000 * g, 1, "
                     "g % 3 + 1, 1 from generate_series(1, 30) g");
    Conexao->ExecSQL("insert into cliente (cod, fan) select g, 'Cliente ' || g from generate_series(1, 500) g");
    Conexao->ExecSQL("insert into forneced (cod, fan) select g, 'Fornecedor ' || g from generate_series(1, 500) g");
    Conexao->ExecSQL("insert into receber (cod, codcli, codcat, obs) select g, g % 500 + 1, g % 3 + 1, 'Obs ' || g "
                     "from generate_series(1, 2000) g");
    Conexao->ExecSQL("insert into parrec (codrec, numpar, vlrpag, datven, pag, numblo) select g % 2000 + 1, '1', "
                     "g % 700 + 1, date '2026-01-01' + (g % 90), 0, case when g % 2 = 0 then 'B' || g end "
                     "from generate_series(1, 10000) g");
    Conexao->ExecSQL("insert into pagar (cod, codfor, codcat) select g, g % 500 + 1, g % 3 + 1 from generate_series(1, 2000) g");
    Conexao->ExecSQL("insert into parpag (codpag, numpar, vlrpag, datven, pag) select g % 2000 + 1, '1', g % 600 + 1, "
                     "date '2026-01-01' + (g % 90), 0 from generate_series(1, 10000) g");
    Conexao->ExecSQL("insert into parpagcc (codparpag, codcc) select cod, cod % 30 + 1 from parpag where cod % 10 = 0");
    Conexao->ExecSQL("insert into chrec (cod, codban, ch, emi, datpre, vlr, con) select g, case when g % 5 = 0 then 901 "
                     "else 1 end, g::text, 'Emitente ' || g, date '2026-01-01' + (g % 90), g % 400 + 1, g % 4 / 3 "
                     "from generate_series(1, 2500) g");
    Conexao->ExecSQL("insert into chxrec (codparrec, codchrec) select g * 3, g from generate_series(1, 2500) g");
    Conexao->ExecSQL("insert into chemi (codcc, ch, nom, datpre, vlr, con) select g % 30 + 1, lpad(g::text, 6, '0'), "
                     "'Nominal ' || g, date '2026-01-01' + (g % 90), g % 300 + 1, g % 4 / 3 from generate_series(1, 2500) g");
    Conexao->ExecSQL("insert into ped (cod, codcli, dat, codcat, temven, obs) select g, g % 500 + 1, "
                     "date '2026-01-01' + (g % 90), g % 3 + 1, 0, 'Pedido ' || g from generate_series(1, 200) g");
    Conexao->ExecSQL("insert into iteped (codped, quaped, quaent, val) select g % 200 + 1, 3, 1, g % 50 + 1 "
                     "from generate_series(1, 1000) g");
    Conexao->ExecSQL("analyze");
  }
};

void FluxoCaixa(benchmark::State& state) {
  FiltrosFluxo f;
  f.inicio = QDate(2026, 1, 1);
  f.fim = f.inicio.addDays(static_cast<int>(state.range(0)) - 1);
  f.hoje = f.inicio;
  f.atraso = 2;
  long long comandos = 0;
  size_t linhas = 0;
  for (auto _ : state) {
    const long long antes = Conexao->ComandosEnviados();
    const LeituraFluxo l = LerFontesFluxo(f, QStringLiteral("1,2"), false);
    const ResultadoFluxo r = ProjetarFluxoCaixa(f, l.contas, l.fontes);
    comandos = Conexao->ComandosEnviados() - antes;
    linhas = r.linhas.size();
  }
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
  state.counters["linhas"] = static_cast<double>(linhas);
}

BENCHMARK(FluxoCaixa)->Arg(30)->Arg(90)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::shared_ptr<void>(std::make_shared<AmbienteFluxo>()); });
}
