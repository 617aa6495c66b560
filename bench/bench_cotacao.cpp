// Figures of building a quotation: 500 open requisition items of 500
// products, whose purchase history is ten years of monthly purchases from
// twenty suppliers (about 60,000 purchase items).  Time per build and
// statements per grid row, so that a history read per purchase instead of
// per product shows.  The schema is the shipped dictionary (sales part).
// The server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QObject>
#include <cstdio>
#include <memory>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/sessao/sessao.h"
#include "purchasing/quotation/cotacao.h"

namespace {

constexpr int ItensRequisicao = 500;

struct AmbienteCotacao : EsquemaBench {
  AmbienteCotacao() : EsquemaBench("bench_cotacao", {"Fin", "Ven"}) {
    TConexao& c = *Conexao;
    c.ExecSQL("insert into cencus (cod, cencus) values (1, 'Obra')");
    c.ExecSQL("insert into forneced (cod, fan) select g, 'Fornecedor ' || g from generate_series(1, 20) g");
    c.ExecSQL("insert into mercador (cod, codbar, mer, uni) select g, 'R' || g, 'Produto ' || g, 'UN' "
              "from generate_series(1, $1::int) g",
              {ItensRequisicao});
    c.ExecSQL("insert into iteest (codest, codmer, estest, estatu) select 1, g, 0, g % 7 from generate_series(1, $1::int) g",
              {ItensRequisicao});
    c.ExecSQL("insert into cot (cod, dat, codcencus, envreq) values (1, '2026-06-01', 1, 1)");
    c.ExecSQL("insert into itecot (codcot, codmer, qua, val, envcot, envreqcom) "
              "select 1, g, 5, 10, 0, 0 from generate_series(1, $1::int) g",
              {ItensRequisicao});
    // One purchase per supplier and month over ten years; each buys 25 products.
    c.ExecSQL("insert into pedent (cod, codfor, dat) select m * 20 + f, f + 1, date '2016-06-01' + m * interval '1 month' "
              "from generate_series(0, 119) m, generate_series(0, 19) f");
    c.ExecSQL("insert into itepeden (codped, codmer, qua, val) "
              "select p.cod, ((p.cod * 25 + k) % $1::int) + 1, 1, 5 + (p.cod % 13) "
              "from pedent p, generate_series(0, 24) k",
              {ItensRequisicao});
    c.ExecSQL("analyze");
    CodEstoqueAtual = 1;
  }
};

void CotacaoQuinhentosItens(benchmark::State& state) {
  QObject dono;
  Cotacao cotacao(&dono);
  long long comandos = 0;
  for (auto _ : state) {
    cotacao.tFor->Esvaziar();
    const long long antes = Conexao->ComandosEnviados();
    QString erro;
    if (!cotacao.Montar({}, 1, QDate(2026, 6, 30), erro)) {
      std::fprintf(stderr, "%s\n", qPrintable(erro));
      state.SkipWithError("a montagem falhou");
      return;
    }
    comandos += Conexao->ComandosEnviados() - antes;
  }
  const double iteracoes = static_cast<double>(state.iterations());
  state.counters["linhas"] = cotacao.tCot->RecordCount();
  state.counters["fornecedores"] = cotacao.tFor->RecordCount();
  state.counters["comandos_por_linha"] = comandos / iteracoes / ItensRequisicao;
}

BENCHMARK(CotacaoQuinhentosItens)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::shared_ptr<void>(std::make_shared<AmbienteCotacao>()); });
}
