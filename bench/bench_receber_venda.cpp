// Figures of "Receber" of a sale of 100 items on the shipped schema: the
// stock posted in its transaction, then the receivable of a plan of three
// instalments (goal: within 100 ms): time and statements sent.  The server
// comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "business/quadro.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/sessao.h"
#include "sales/order/recebimento_venda.h"

namespace {

constexpr int ItensVendaReceber = 100;

struct AmbienteReceberVenda : EsquemaBench {
  AmbienteReceberVenda() : EsquemaBench("bench_receber_venda", {"Fin", "Ven"}) {
    Conexao->ExecSQL("insert into cliente (cod, raz) values (5, 'Cliente')");
    Conexao->ExecSQL("insert into mercador (cod, mer, codbar) select g, 'Produto ' || g, lpad(g::text, 13, '0') "
                     "from generate_series(1, $1::int) g",
                     {ItensVendaReceber});
    RegCli.Cadastro[EmpresaAtual].Vendas = RegCli.Cadastro[EmpresaAtual].Financeiro = true;
    CodEstoqueAtual = 1;
    Pg.gCodUsuario = "1";
  }
  // A fresh sale of 100 items of 3 x 10 with its plan of three instalments.
  void NovaVenda(int cod) {
    Conexao->ExecSQL("insert into pedsai (cod, codcli, dat, codcat, codven, valbru, valliq, valimp, bai, conrec, "
                     "codpedsairec, vencon) values ($1, 5, current_date, 1, 1, 3000, 3000, 0, 0, 0, 0, 1)",
                     {cod});
    Conexao->ExecSQL("insert into itepedsa (codped, codmer, quaven, valven) select $1, g, 3, 10 "
                     "from generate_series(1, $2::int) g",
                     {cod, ItensVendaReceber});
    Conexao->ExecSQL("insert into parped (codped, tip, dat, val) select $1, 'V', current_date + g * 30, 1000 "
                     "from generate_series(1, 3) g",
                     {cod});
  }
};

AmbienteReceberVenda* ambienteReceberVenda = nullptr;

void ReceberVendaCemItens(benchmark::State& state) {
  long long comandos = 0;
  int venda = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ambienteReceberVenda->NovaVenda(++venda);
    const long long antes = Conexao->ComandosEnviados();
    state.ResumeTiming();
    const int receber = ReceberVenda(venda);
    comandos = Conexao->ComandosEnviados() - antes;
    if (receber <= 0) {
      std::fprintf(stderr, "%s\n", qPrintable(UltimaMensagemErro));
      state.SkipWithError("a venda não foi recebida");
      break;
    }
  }
  state.counters["itens"] = ItensVendaReceber;
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
}

BENCHMARK(ReceberVendaCemItens)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto a = std::make_shared<AmbienteReceberVenda>();
    ambienteReceberVenda = a.get();
    return std::shared_ptr<void>(a);
  });
}
