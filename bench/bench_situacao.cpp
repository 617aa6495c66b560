// Figures of the production order situation query: 2,000 open orders of
// six stages each, every transfer with three colours in four sizes (about
// 150,000 items), timed from "Consultar" to the first preview page (the
// order list, the destination and origin sides read once, the printout and
// the board).  The server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QFile>
#include <memory>

#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "production/planning/rsitorpr.h"

namespace {

constexpr int OrdensSit = 2000, EtapasSit = 6, ReferenciasSit = 200, VariantesPorReferencia = 12;
const QDate kHojeSit(2026, 3, 10);

struct AmbienteSituacao : EsquemaBench {
  AmbienteSituacao() : EsquemaBench("bench_situacao", {"Fin", "Ven", "Pro"}) {
    Relogio::DefinirAgora([] { return QDateTime(kHojeSit, QTime(10, 0)); });
    Conexao->ExecSQL("insert into cencus (cod, cencus) select g, 'CELULA ' || g from generate_series(1, $1::int) g",
                     {EtapasSit});
    Conexao->ExecSQL("insert into opepro (cod, opepro, tip, codcencus, ord) select g, 'ETAPA ' || g,"
                     " case when g = 1 then 0 when g = $1::int then 2 else 1 end, g, g from generate_series(1, $1::int) g",
                     {EtapasSit});
    Conexao->ExecSQL("insert into mercador (cod, codbar, mer, codpad, codtam, ativo)"
                     " select g, 'R' || lpad((g / $2::int)::text, 5, '0'), 'PRODUTO ' || (g / $2::int),"
                     " '0' || (g % 3), (array['P','M','G','GG'])[1 + (g / 3) % 4], 1"
                     " from generate_series(0, $1::int - 1) g",
                     {ReferenciasSit * VariantesPorReferencia, VariantesPorReferencia});
    Conexao->ExecSQL("insert into transfer (cod, codpedpro, dat, codetades, codcelori, codceldes, sitdes, sta, codcat)"
                     " select o * 10 + s, o, date '2026-01-01' + (o % 60) + s, s, nullif(s - 1, 0), s,"
                     " case when s = 1 then 0 when s = $2::int then 2 else 1 end, 0, 1"
                     " from generate_series(1, $1::int) o, generate_series(1, $2::int) s",
                     {OrdensSit, EtapasSit});
    Conexao->ExecSQL("insert into itetra (codtra, codmer, qua, val) select t.cod,"
                     " (t.codpedpro % $1::int) * $2::int + k, 20 - t.codetades, 1"
                     " from transfer t, generate_series(0, $2::int - 1) k",
                     {ReferenciasSit, VariantesPorReferencia});
    Conexao->ExecSQL("analyze");
    QFile layout(PastaSistema + "/ini/RelSitOrdPro.ini");
    if (layout.open(QIODevice::WriteOnly))
      layout.write("[Configuracao]\r\nVersao=2\r\n\r\n[Configuracoes]\r\nQuantidadeCopias=1\r\n");
  }
};

void SituacaoDasOrdensAbertas(benchmark::State& state) {
  MedidaBench medida;
  for (auto _ : state) {
    state.PauseTiming();
    auto form = std::make_unique<TrelSitOrdPro>();
    MedirNoBench(state, medida, [&] { form->bImpClick(); });
    state.ResumeTiming();
  }
  state.counters["ordens"] = OrdensSit;
  state.counters["itens"] = OrdensSit * EtapasSit * VariantesPorReferencia;
}

BENCHMARK(SituacaoDasOrdensAbertas)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::make_shared<AmbienteSituacao>(); });
}
