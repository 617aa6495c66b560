// Figures of opening "Cadastro de Vendas" on 100,000 sales: time and rows
// fetched (the latest 51 only), and the search of an old sale's code, which
// loads every sale.  The schema is the shipped dictionary (sales and finance
// parts).  The server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/sessao.h"
#include "sales/order/cadpedsainew.h"

namespace {

constexpr int VendasNoBanco = 100000;

struct AmbienteVendaNova : EsquemaBench {
  AmbienteVendaNova() : EsquemaBench("bench_venda_nova", {"Fin", "Ven"}) {
    Conexao->ExecSQL("insert into pedsai (cod, dat, codcli, codven, bai, vencon) "
                     "select g, date '2026-01-01' + g % 300, 1, 1, 0, 1 from generate_series(1, $1::int) g",
                     {VendasNoBanco});
    Conexao->ExecSQL("analyze pedsai");
    Pg.gCodUsuario = "1";
  }
};

AmbienteVendaNova* ambienteVendaNova = nullptr;

void AbrirCadastroDeVendas(benchmark::State& state) {
  long long linhas = 0;
  for (auto _ : state) {
    tcadPedSaiNew f;
    for (f.p->First(); !f.p->Eof(); f.p->Next()) {
    }
    linhas = f.p->LinhasBuscadas();
  }
  state.counters["linhas_buscadas"] = static_cast<double>(linhas);
}

BENCHMARK(AbrirCadastroDeVendas)->Unit(benchmark::kMillisecond)->Iterations(10);

void BuscarVendaAntiga(benchmark::State& state) {
  long long linhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    tcadPedSaiNew f;
    const long long antes = f.p->LinhasBuscadas();
    f.eCodPedSai->setText(QStringLiteral("12"));
    state.ResumeTiming();
    emit f.eCodPedSai->returnPressed();
    linhas = f.p->LinhasBuscadas() - antes;
    if (f.p->FieldByName(QStringLiteral("cod"))->AsInteger() != 12) state.SkipWithError("a venda 12 não foi achada");
  }
  state.counters["linhas_buscadas"] = static_cast<double>(linhas);
}

BENCHMARK(BuscarVendaAntiga)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto a = std::make_shared<AmbienteVendaNova>();
    ambienteVendaNova = a.get();
    return std::shared_ptr<void>(a);
  });
}
