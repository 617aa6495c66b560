// Figures of the production order form over a season: "Estoque" on 3,000
// sales orders of 30,000 items over 2,000 variants (400 references in five
// variants) with 8,000 production transfers, the documents listed, the grid
// summed and the stock pass run; and "Gerar Produção" for 200 references of
// five variants with ten composition lines each (200 orders, 1,000 items,
// 10,000 requisition lines with their stock).  Each prints its wall time and
// the statements it sent.  The server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "production/orders/demand/demanda_producao.h"
#include "production/orders/demand/geracao_producao.h"

namespace {

constexpr int VariantesDem = 2000, PedidosDem = 3000, ItensDem = 30000, TransferenciasDem = 8000;
constexpr int ReferenciasGer = 200, LinhasComposicaoGer = 10, MateriaisGer = 50;
const QDate kHojeDem(2026, 6, 30);

struct AmbienteDemanda : EsquemaBench {
  AmbienteDemanda() : EsquemaBench("bench_demanda_producao", {"Fin", "Ven", "Pro"}) {
    Relogio::DefinirAgora([] { return QDateTime(kHojeDem, QTime(10, 0)); });
    CodEstoqueAtual = 3;
    RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = true;
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = true;
    Conexao->ExecSQL("insert into secmer (cod, secmer, tip) values (1, 'Acabados', 0), (2, 'Insumos', 1)");
    Conexao->ExecSQL("insert into tamanho (tam, ord) values ('P', 1), ('M', 2), ('G', 3)");
    Conexao->ExecSQL("insert into padmer (cod, padmer) values ('01', 'Azul'), ('02', 'Verde')");
    Conexao->ExecSQL("insert into vendedor (cod, ven) select g, 'VENDEDOR ' || g from generate_series(1, 20) g");
    Conexao->ExecSQL("insert into cliente (cod, fan) select g, 'CLIENTE ' || g from generate_series(1, 500) g");
    // Variants 1..2000: five per reference; materials after them.
    Conexao->ExecSQL("insert into mercador (cod, codbar, mer, uni, codsecmer, codpad, codtam, ativo)"
                     " select g, 'R' || lpad(((g - 1) / 5)::text, 5, '0'), 'PRODUTO ' || ((g - 1) / 5), 'UN', 1,"
                     " '0' || (1 + g % 2), (array['P', 'M', 'G'])[1 + g % 3], 1 from generate_series(1, $1::int) g",
                     {VariantesDem});
    Conexao->ExecSQL("insert into mercador (cod, codbar, mer, uni, codsecmer, ativo)"
                     " select 10000 + g, 'MAT' || g, 'MATERIAL ' || g, 'MT', 2, 1 from generate_series(1, $1::int) g",
                     {MateriaisGer});
    Conexao->ExecSQL("insert into iteest (codest, codmer, estest, estatu) select 3, g, g % 7, g % 7"
                     " from generate_series(1, $1::int) g union all"
                     " select 3, 10000 + g, 100000, 100000 from generate_series(1, $2::int) g",
                     {VariantesDem, MateriaisGer});
    Conexao->ExecSQL("insert into pedsai (cod, dat, codven, codcli, datprefat) select g,"
                     " date '2026-01-01' + (g % 180), 1 + g % 20, 1 + g % 500, date '2026-07-15'"
                     " from generate_series(1, $1::int) g",
                     {PedidosDem});
    Conexao->ExecSQL("insert into itepedsa (codped, codmer, quaven) select 1 + g % $1::int,"
                     " 1 + (g * 7919) % $2::int, 1 + g % 4 from generate_series(1, $3::int) g",
                     {PedidosDem, VariantesDem, ItensDem});
    Conexao->ExecSQL("insert into transfer (dat, sta, codpedpro, sitdes) select date '2026-01-01' + (g % 180),"
                     " 0, 1 + g / 4, (array[0, 1, 2])[1 + g % 3] from generate_series(1, $1::int) g order by g",
                     {TransferenciasDem});
    Conexao->ExecSQL("insert into itetra (codtra, codmer, qua) select (select min(cod) from transfer) + g % $1::int, 1 + (g::bigint * 104729) % $2::int,"
                     " 1 + g % 6 from generate_series(1, $1::int * 3) g",
                     {TransferenciasDem, VariantesDem});
    // The composition of the first 200 references: ten materials each, on
    // the reference's first variant.
    Conexao->ExecSQL("insert into commer (codmermas, codmersla, qua) select 1 + 5 * r, 10001 + (r + l) % $3::int, 0.25"
                     " from generate_series(0, $1::int - 1) r, generate_series(0, $2::int - 1) l",
                     {ReferenciasGer, LinhasComposicaoGer, MateriaisGer});
    Conexao->ExecSQL("insert into cencus (cod, cencus) values (10, 'Corte')");
    Conexao->ExecSQL("insert into opepro (cod, opepro, tip, codcencus, ord) values (1, 'Corte', 0, 10, 1)");
    Conexao->ExecSQL("analyze");
  }
};

void EstoqueDaTemporada(benchmark::State& state) {
  MedidaBench medida;
  std::size_t linhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MedirNoBench(state, medida, [&] {
      const auto docs = ListarDocumentosDemanda(OrigemDemanda::Venda, QDate(2026, 1, 1), QDate(2026, 6, 30), {});
      std::vector<LinhaDemanda> grade = MontarGradeDemanda(OrigemDemanda::Venda, docs, {});
      PassarEstoqueDemanda(grade, true);
      MontarGradeConjuntos(OrigemDemanda::Venda, docs, {});
      linhas = grade.size();
    });
    state.ResumeTiming();
  }
  state.counters["variantes"] = static_cast<double>(linhas);
  state.counters["comandos"] = static_cast<double>(medida.comandos) / static_cast<double>(state.iterations());
  state.counters["ms"] = medida.milissegundos / static_cast<double>(state.iterations());
}

// The grid of the generation: the five variants of the first 200 references.
std::vector<LinhaDemanda> GradeGeracao() {
  std::vector<LinhaDemanda> grade;
  for (int cod = 1; cod <= ReferenciasGer * 5; ++cod) {
    LinhaDemanda l;
    l.CodMer = cod;
    l.CodBar = QStringLiteral("R%1").arg((cod - 1) / 5, 5, 10, QLatin1Char('0'));
    l.Mer = QStringLiteral("PRODUTO");
    l.Pro = Decimal(10);
    l.CodPed = l.CodPedSai = 1;
    grade.push_back(l);
  }
  return grade;
}

void GerarDuzentasReferencias(benchmark::State& state) {
  MedidaBench medida;
  const std::vector<LinhaDemanda> grade = GradeGeracao();
  const PerguntaOrdemProducao aceitar = [](const PropostaOrdemProducao& p) {
    return std::optional<RespostaOrdemProducao>(RespostaOrdemProducao{p.Dat, p.CodEtaDes, p.CodCelDes, p.CodPedPro, {}});
  };
  std::size_t ordens = 0;
  const int ultima = InteiroEm(ExecutarMeu(QStringLiteral("select max(cod) from transfer")), 0, 0);
  for (auto _ : state) {
    state.PauseTiming();
    ResultadoGeracao r;
    MedirNoBench(state, medida, [&] { r = GerarOrdensProducao(grade, aceitar); });
    if (!r.Erro.isEmpty()) state.SkipWithError(r.Erro.toStdString().c_str());
    ordens = r.Ordens.size();
    // The next run starts from the same rows.
    Conexao->ExecSQL("delete from itereqma");
    Conexao->ExecSQL("delete from reqmat");
    Conexao->ExecSQL("delete from itetra where codtra > $1::int", {ultima});
    Conexao->ExecSQL("delete from transfer where cod > $1::int", {ultima});
    Conexao->ExecSQL("update iteest set estest = 100000, estatu = 100000 where codmer > 10000");
    state.ResumeTiming();
  }
  state.counters["ordens"] = static_cast<double>(ordens);
  state.counters["comandos"] = static_cast<double>(medida.comandos) / static_cast<double>(state.iterations());
  state.counters["ms"] = medida.milissegundos / static_cast<double>(state.iterations());
}

BENCHMARK(EstoqueDaTemporada)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(GerarDuzentasReferencias)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::make_shared<AmbienteDemanda>(); });
}
