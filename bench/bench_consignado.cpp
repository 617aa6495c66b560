// Figures of the consignment settlement: the netting of 5,000 consignment
// lines of one customer (ConsultarItens), and a settlement of 450 product
// rows written as one sale in one transaction.  The schema is the shipped
// dictionary (sales and finance parts).  The server comes from BENCH_HOST /
// BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/sessao.h"
#include "sales/documents/efetivacao_consignado.h"
#include "sales/documents/motor_consignado.h"

namespace {

constexpr int LinhasConsignado = 5000;
constexpr int ProdutosAcerto = 450;

struct AmbienteConsignado : EsquemaBench {
  AmbienteConsignado() : EsquemaBench("bench_consignado", {"Fin", "Ven"}) {
    TConexao& c = *Conexao;
    c.ExecSQL("insert into mercador (cod, codbar, mer, uni) select g, 'R' || lpad(g::text, 5, '0'), 'Produto ' || g, "
              "'UN' from generate_series(1, 2500) g");
    // Customer 1: 2,500 products out and half of them partly back (5,000 lines).
    c.ExecSQL("insert into vencon (cod, entsai, codcli, pen, dat, clifor) values (1, 'S', 1, 1, '2026-03-01', 'C'), "
              "(2, 'E', 1, 1, '2026-03-05', 'C')");
    // The settlement benchmark adds movements by the sequence.
    c.ExecSQL("select setval(pg_get_serial_sequence('vencon', 'cod'), (select max(cod) from vencon))");
    c.ExecSQL("insert into itevenco (codvencon, codmer, qua, val) select 1, g, 4, 10 + g % 7 from generate_series(1, 2500) g");
    c.ExecSQL("insert into itevenco (codvencon, codmer, qua, val) select 2, g, 1, 10 + g % 7 from generate_series(1, 2500) g");
    Pg.gCodUsuario = "1";
  }
};

void ConsultarItensCincoMilLinhas(benchmark::State& state) {
  MotorConsignado m;
  m.eCodCli = QStringLiteral("1");
  m.ConsultarPedidos();
  for (auto _ : state) m.ConsultarItens();
  state.counters["linhas"] = static_cast<double>(m.cDetIteCon.size());
  state.counters["produtos"] = static_cast<double>(m.cIteCon.size());
}

BENCHMARK(ConsultarItensCincoMilLinhas)->Unit(benchmark::kMillisecond)->Iterations(10);

void AcertoDeQuatrocentasECinquentaLinhas(benchmark::State& state) {
  int parte = 100;
  for (auto _ : state) {
    state.PauseTiming();
    ++parte;
    Conexao->ExecSQL("insert into vencon (entsai, codcli, pen, dat, clifor) values ('S', $1, 1, '2026-03-01', 'C')",
                     {parte});
    Conexao->ExecSQL("insert into itevenco (codvencon, codmer, qua, val) select (select max(cod) from vencon), g, 2, 5 "
                     "from generate_series(1, $1::int) g",
                     {ProdutosAcerto});
    MotorConsignado m;
    m.eCodCli = QString::number(parte);
    m.ConsultarPedidos();
    m.ConsultarItens();
    state.ResumeTiming();
    if (!EfetivarConsignado(m, 0).Ok) {
      state.SkipWithError("o acerto falhou");
      return;
    }
  }
  state.counters["linhas"] = ProdutosAcerto;
}

BENCHMARK(AcertoDeQuatrocentasECinquentaLinhas)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::shared_ptr<void>(std::make_shared<AmbienteConsignado>()); });
}
