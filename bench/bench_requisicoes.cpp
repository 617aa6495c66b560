// Figures of the requisition item report over a year: 50,000 items of
// 5,000 requisitions (entries and outputs) spread over 40 cost centres and
// 2,000 variants (500 references in two colours and two sizes), timed from
// "Consultar" to the first preview page (the query, the size pivot, the
// totals per cost centre and the whole text).  The server comes from
// BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QFile>
#include <memory>

#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "production/planning/relitereqmat.h"

namespace {

constexpr int VariantesReq = 2000, RequisicoesReq = 5000, ItensReq = 50000, CentrosReq = 40;
const QDate kHojeReq(2026, 3, 10);

struct AmbienteRequisicoes : EsquemaBench {
  AmbienteRequisicoes() : EsquemaBench("bench_requisicoes", {"Fin", "Ven", "Pro"}) {
    Relogio::DefinirAgora([] { return QDateTime(kHojeReq, QTime(10, 0)); });
    Conexao->ExecSQL("insert into tamanho (tam, ord) values ('P', 1), ('G', 2)");
    Conexao->ExecSQL("insert into padmer (cod, padmer) values ('01', 'Azul'), ('02', 'Verde')");
    Conexao->ExecSQL("insert into mercador (cod, codbar, mer, codpad, codtam, ativo)"
                     " select g, 'R' || lpad((g / 4)::text, 6, '0'), 'PRODUTO ' || (g / 4), '0' || (1 + g % 2),"
                     " case when g % 4 < 2 then 'P' else 'G' end, 1 from generate_series(0, $1::int - 1) g",
                     {VariantesReq});
    Conexao->ExecSQL("insert into cencus (cod, cencus) select g, 'CENTRO ' || g from generate_series(1, $1::int) g",
                     {CentrosReq});
    Conexao->ExecSQL("insert into reqmat (cod, dat, entsai, pen, codcencus) select g, date '2025-03-11' + (g % 365),"
                     " case when g % 3 = 0 then 'E' else 'S' end, 0, 1 + g % $2::int from generate_series(1, $1::int) g",
                     {RequisicoesReq, CentrosReq});
    Conexao->ExecSQL("insert into itereqma (codreqmat, codmer, qua, val) select 1 + g % $1::int,"
                     " (g * 7919) % $2::int, 1 + g % 5, 2.5 from generate_series(1, $3::int) g",
                     {RequisicoesReq, VariantesReq, ItensReq});
    Conexao->ExecSQL("analyze");
    RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = true;
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = true;
    QFile layout(PastaSistema + "/ini/MovCai.ini");
    if (layout.open(QIODevice::WriteOnly))
      layout.write("[Configuracao]\r\nVersao=2\r\n\r\n[Configuracoes]\r\nQuantidadeCopias=1\r\n");
  }
};

void RelatorioItensRequisicaoDoAno(benchmark::State& state) {
  MedidaBench medida;
  for (auto _ : state) {
    state.PauseTiming();
    auto form = std::make_unique<tRelIteReqMat>();
    MedirNoBench(state, medida, [&] { form->bImpClick(); });
    state.ResumeTiming();
  }
  state.counters["itens"] = ItensReq;
}

BENCHMARK(RelatorioItensRequisicaoDoAno)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::make_shared<AmbienteRequisicoes>(); });
}
