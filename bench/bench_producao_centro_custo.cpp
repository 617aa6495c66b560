// Figures of the production per cost centre report, "Detalhado", over a
// year of one busy outsourced cell: 2,000 production orders, each entering
// the cell twice and leaving it twice (8,000 transfers) with five items per
// transfer (40,000 items, 500 references in two colours and two sizes),
// timed from "Consultar" to the first preview page (the union query, the
// items read once, the sums, the pay list and the whole text).  Goal:
// under 3 s.  The server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QFile>
#include <memory>

#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/edit_find.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "production/planning/rprocen.h"

namespace {

constexpr int OrdensProCen = 2000, TransferenciasProCen = 8000, ItensProCen = 40000, VariantesProCen = 2000;

struct AmbienteProCen : EsquemaBench {
  AmbienteProCen() : EsquemaBench("bench_producao_centro_custo", {"Fin", "Ven", "Pro"}) {
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 10), QTime(10, 0)); });
    Conexao->ExecSQL("insert into tamanho (tam, ord) values ('P', 1), ('G', 2)");
    Conexao->ExecSQL("insert into padmer (cod, padmer) values ('01', 'Azul'), ('02', 'Verde')");
    Conexao->ExecSQL("insert into mercador (cod, codbar, mer, codpad, codtam, ativo)"
                     " select g, 'R' || lpad((g / 4)::text, 6, '0'), 'PRODUTO ' || (g / 4), '0' || (1 + g % 2),"
                     " case when g % 4 < 2 then 'P' else 'G' end, 1 from generate_series(0, $1::int - 1) g",
                     {VariantesProCen});
    Conexao->ExecSQL("insert into cencus (cod, cencus, usaint) values (1, 'CORTE', 1), (2, 'OFICINA', 0)");
    // Transfer g of order g / 4: the first two into the cell, the last two out of it.
    Conexao->ExecSQL("insert into transfer (cod, codpedpro, dat, codcelori, codceldes, sta, pag)"
                     " select g, 1 + g / 4, date '2025-03-11' + (g / 4 % 365),"
                     " case when g % 4 < 2 then 1 else 2 end, case when g % 4 < 2 then 2 else 1 end, 0,"
                     " case when g % 8 = 3 then 1 else 0 end from generate_series(0, $1::int - 1) g",
                     {TransferenciasProCen});
    Conexao->ExecSQL("insert into itetra (codtra, codmer, qua, val) select g / 5,"
                     " ((g / 20) * 4 + g % 4) % $2::int, 1 + g % 3,"
                     " case when (g / 5) % 4 < 2 then 2.5 else 0 end from generate_series(0, $1::int - 1) g",
                     {ItensProCen, VariantesProCen});
    Conexao->ExecSQL("analyze");
    RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = true;
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = true;
    QFile layout(PastaSistema + "/ini/relProCen.ini");
    if (layout.open(QIODevice::WriteOnly))
      layout.write("[Configuracao]\r\nVersao=2\r\n\r\n[Configuracoes]\r\nQuantidadeCopias=1\r\n");
  }
};

void ProducaoCentroCustoDoAno(benchmark::State& state) {
  MedidaBench medida;
  for (auto _ : state) {
    state.PauseTiming();
    auto form = std::make_unique<tRelProCen>();
    form->eCodCenCus->SetText("2");
    MedirNoBench(state, medida, [&] { form->bImpClick(); });
    state.ResumeTiming();
  }
  state.counters["ordens"] = OrdensProCen;
  state.counters["itens"] = ItensProCen;
}

BENCHMARK(ProducaoCentroCustoDoAno)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::make_shared<AmbienteProCen>(); });
}
