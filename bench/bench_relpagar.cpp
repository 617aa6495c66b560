// Figures of the payables list's "&Aplicar" on the shipped schema: the
// query, the allocation rights and the property of rental payables, and the
// rows in the grid, over instalments of 2,000 payables each allocated to the
// chart of accounts (goal: 20,000 rows within 1 s, the statements sent the
// same whatever the number of rows).  The server comes from BENCH_HOST /
// BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QRadioButton>
#include <memory>

#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "finance/payables/relpagar.h"
#include "foundation/db/conexao.h"
#include "foundation/sessao/sessao.h"

namespace {

struct AmbienteRelPagar : EsquemaBench {
  AmbienteRelPagar() : EsquemaBench("bench_relpagar", {"Fin", "Imo"}) {
    Conexao->ExecSQL("insert into forneced (cod, raz, fan) select g, 'Fornecedor ' || g, 'F' || g from generate_series(1, 200) g");
    Conexao->ExecSQL("insert into categori (cod, cat) values (1, 'Matriz')");
    Conexao->ExecSQL("insert into placon (cod, codseq, placon) values (1, '3', 'Despesas'), (2, '3.1', 'Aluguel')");
    Conexao->ExecSQL("insert into imovel (cod, desimo) select g, 'Imóvel ' || g from generate_series(1, 100) g");
    Conexao->ExecSQL("insert into contrato (cod, codimo, coddis) select g, g, 0 from generate_series(1, 100) g");
    // Every tenth payable pays a rental contract: its property shows.
    Conexao->ExecSQL("insert into pagar (cod, codfor, doc, datemi, datlan, codcat, tipcodmov, codmov) "
                     "select g, g % 200 + 1, 'D' || g, '2026-01-01', '2026-01-01', 1, "
                     "case when g % 10 = 0 then 102 else 0 end, case when g % 10 = 0 then g / 10 % 100 + 1 else 0 end "
                     "from generate_series(1, 2000) g");
    Conexao->ExecSQL("insert into movplaco (codmov, tipmov, codplacon, val) "
                     "select g, 2, 1 + g % 2, 1000 from generate_series(1, 2000) g");
    Pg.gCodUsuario = "1";
    RegCli.Cadastro[EmpresaAtual].Imobiliaria = true;
  }
  // n open instalments spread over the payables.
  void Parcelas(int n) {
    Conexao->ExecSQL("delete from parpag");
    Conexao->ExecSQL("insert into parpag (cod, codpag, numpar, datven, vlrpag, vlrdif, pag) "
                     "select g, g % 2000 + 1, '1', date '2026-05-01' + g % 90, 100, 0, 0 "
                     "from generate_series(1, $1::int) g",
                     {n});
  }
};

AmbienteRelPagar* ambienteRelPagar = nullptr;

void AplicarListaPagar(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ambienteRelPagar->Parcelas(n);
  TRelPagar lista;
  lista.rbApa->setChecked(true);
  long long comandos = 0;
  for (auto _ : state) {
    const long long antes = Conexao->ComandosEnviados();
    lista.BitBtn1Click();
    comandos = Conexao->ComandosEnviados() - antes;
  }
  state.counters["linhas"] = lista.Linhas();
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
}

BENCHMARK(AplicarListaPagar)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto a = std::make_shared<AmbienteRelPagar>();
    ambienteRelPagar = a.get();
    return std::shared_ptr<void>(a);
  });
}
