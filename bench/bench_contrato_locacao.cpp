// Figures of writing a rental contract: 12 and 60 monthly rents for a
// property of five owners, each rent with its owner transfers and their
// events, in one transaction (goal: 60 rents under 1 s; the statements per
// rent the same for 12 as for 60).  The server comes from BENCH_HOST /
// BENCH_PORT.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/sessao/sessao.h"
#include "realestate/contracts/geracao_contrato_locacao.h"

namespace {

struct AmbienteLocacao : EsquemaBench {
  AmbienteLocacao() : EsquemaBench("bench_contrato_locacao", {"Fin", "Imo"}) {
    Conexao->ExecSQL("insert into forneced (cod, fan) select g, 'Proprietário ' || g from generate_series(1, 5) g");
    Conexao->ExecSQL("insert into cliente (cod, fan) values (1, 'Locatário')");
    Conexao->ExecSQL("insert into imovel (cod, desimo, taxadm, prialu) select g, 'Casa ' || g, 10, 50 "
                     "from generate_series(1, 200) g");
    Conexao->ExecSQL("insert into forimo (codimo, codfor, pordir) select i, f, 20 from generate_series(1, 200) i, "
                     "generate_series(1, 5) f");
    Conexao->ExecSQL("analyze");
    Pg.gCodUsuario = "1";
  }
};

void ContratoLocacao(benchmark::State& state) {
  const int parcelas = static_cast<int>(state.range(0));
  static int imovel = 0;
  DadosContratoLocacao d;
  d.datAss = d.datCon = QDate(2025, 3, 1);
  d.diaBas = d.diaVenPar = 5;
  d.diaVenPro = 10;
  d.praAdi = d.durCon = parcelas;
  d.valPar = Decimal(1500);
  d.calBon = true;
  d.valBon = Decimal(100);
  d.locatarios = {{1, Decimal(100)}};
  d.eventos = {{40, QStringLiteral("Condomínio"), Decimal(300), Decimal(50), parcelas, QStringLiteral("Condomínio")}};
  long long comandos = 0;
  for (auto _ : state) {
    d.codImo = ++imovel;
    const long long antes = Conexao->ComandosEnviados();
    GerarContratoLocacao(d);
    comandos = Conexao->ComandosEnviados() - antes;
  }
  state.counters["comandos_por_parcela"] = static_cast<double>(comandos) / parcelas;
}

BENCHMARK(ContratoLocacao)->Arg(12)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::shared_ptr<void>(std::make_shared<AmbienteLocacao>()); });
}
