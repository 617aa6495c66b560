// Figures of the receivables list's "&Aplicar" on the shipped schema: the
// query and the rows with their late charges, over open instalments of
// 2,000 customers, half of them overdue (goal: 20,000 rows within 1 s, the
// statements sent the same whatever the number of rows).  The server comes
// from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "business/configuracao.h"
#include "finance/receivables/relrec_consulta.h"
#include "finance/receivables/relrec_linhas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/sessao.h"

namespace {

struct AmbienteRelRec : EsquemaBench {
  AmbienteRelRec() : EsquemaBench("bench_relrec", {"Fin"}) {
    Conexao->ExecSQL("insert into cidade (cod, cid, uf) select g, 'Cidade ' || g, 'PR' from generate_series(1, 50) g");
    Conexao->ExecSQL("insert into cliente (cod, raz, ativo, codcid, cep) "
                     "select g, 'Cliente ' || g, 1, g % 50 + 1, '86000000' from generate_series(1, 2000) g");
    Conexao->ExecSQL("insert into receber (cod, codcli, doc, datemi, codcat) "
                     "select g, g, 'D' || g, '2026-01-01', 1 from generate_series(1, 2000) g");
    PercentualJuroMes = 3;
    PercentualMulta = 2;
    TipCobJur = "S";
    Pg.gCodUsuario = "1";
  }
  // n open instalments spread over the customers, every other one overdue.
  void Parcelas(int n) {
    Conexao->ExecSQL("delete from parrec");
    Conexao->ExecSQL("insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag) "
                     "select g, g % 2000 + 1, '1', case when g % 2 = 0 then date '2026-05-01' else date '2026-07-01' end, "
                     "100, 0, 0 from generate_series(1, $1::int) g",
                     {n});
  }
};

AmbienteRelRec* ambienteRelRec = nullptr;

void AplicarLista(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ambienteRelRec->Parcelas(n);
  FiltrosRelRec f;
  f.situacao = SituacaoRelRec::AReceber;
  long long comandos = 0;
  int linhas = 0;
  for (auto _ : state) {
    const long long antes = Conexao->ComandosEnviados();
    const ConsultaRelRec c = MontarConsultaRelRec(f);
    Consulta q;
    q.SetConnection(Conexao);
    PrepararConsultaRelRec(q, c.linhas, c.valores);
    q.Open();
    TabelaMemoria cd;
    cd.SetConnection(Conexao);
    CriarCamposRelRec(cd);
    OpcoesLinhasRelRec o;
    o.hoje = QDate(2026, 6, 10);
    linhas = MontarLinhasRelRec(q, cd, o).linhas;
    comandos = Conexao->ComandosEnviados() - antes;
  }
  state.counters["linhas"] = linhas;
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
}

BENCHMARK(AplicarLista)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto a = std::make_shared<AmbienteRelRec>();
    ambienteRelRec = a.get();
    return std::shared_ptr<void>(a);
  });
}
