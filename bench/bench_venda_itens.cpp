// Figures of the sales order's item road and grid: 100 items added one
// confirmation at a time (stock, item, ICMS/PIS/COFINS rows, totals), time
// and statements per item; and the item grid of a sale of 1,000 items
// rebuilt in the form.  The schema is the shipped dictionary (sales and
// finance parts).  The server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "business/quadro.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/sessao.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/itens_venda.h"

namespace {

constexpr int ItensPorVenda = 100;
constexpr int ItensVendaGrande = 1000;

struct AmbienteVendaItens : EsquemaBench {
  AmbienteVendaItens() : EsquemaBench("bench_venda_itens", {"Fin", "Ven"}) {
    TConexao& c = *Conexao;
    c.ExecSQL("insert into imposto (cod, imp, ope) values (1, 'ICMS', 'C'), (4, 'PIS', ''), (5, 'COFINS', '')");
    c.ExecSQL("insert into cfo (cfo, codcatcfo, desipi, despis, descof) values ('5102', 1, 0, 1, 1)");
    c.ExecSQL("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval, alides, pordif, poriva) values "
              "('5102', 1, '10', 'SP', 18, 100, 0, 0, 0), "
              "('5102', 4, '10', '99', 1.65, 100, 0, 0, 0), ('5102', 5, '10', '99', 7.6, 100, 0, 0, 0)");
    c.ExecSQL("insert into mercador (cod, codbar, mer, codclafis) select g, 'R' || g, 'Produto ' || g, '10' "
              "from generate_series(1, $1::int) g",
              {ItensVendaGrande});
    c.ExecSQL("insert into pedsai (cod, codcfo, codcli) values (999999, '5102', 1)");
    c.ExecSQL("insert into itepedsa (codped, codmer, quaven, valven, porcom, coditepedsai) "
              "select 999999, g, 1, 10, 5, case when g % 10 = 0 then g - 1 else 0 end from generate_series(1, $1::int) g",
              {ItensVendaGrande});
    CodigoImpostoICMS = 1, CodigoImpostoPIS = 4, CodigoImpostoCOFINS = 5;
    CalcularImpostosItens = true;
    CodEstoqueAtual = 1;
    RegCli.Cadastro[EmpresaAtual].Vendas = RegCli.Cadastro[EmpresaAtual].NotaFiscal = true;
    Pg.gCodUsuario = "1";
  }
};

AmbienteVendaItens* ambienteItens = nullptr;

void CemItensUmaConfirmacaoCada(benchmark::State& state) {
  long long comandos = 0;
  int pedido = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++pedido;
    Conexao->ExecSQL("insert into pedsai (cod, codcfo, pordesvis) values ($1, '5102', 5)", {pedido});
    const long long antes = Conexao->ComandosEnviados();
    state.ResumeTiming();
    for (int i = 1; i <= ItensPorVenda; ++i) {
      PedidoItensVenda p;
      p.Dados.CodPedSai = pedido;
      p.Dados.CodMer = QString::number(i);
      p.Dados.QuaVen = p.Dados.QuaEnt = "2";
      p.Dados.ValVen = "10,00";
      p.Dados.PorCom = "5";
      p.Dados.UfCli = "SP";
      if (!InserirItensVenda(p)) {
        std::fprintf(stderr, "%s\n", qPrintable(UltimaMensagemErro));
        state.SkipWithError("a inclusão falhou");
        return;
      }
    }
    comandos = Conexao->ComandosEnviados() - antes;
  }
  state.counters["itens"] = ItensPorVenda;
  state.counters["comandos_por_item"] = static_cast<double>(comandos) / ItensPorVenda;
}

BENCHMARK(CemItensUmaConfirmacaoCada)->Unit(benchmark::kMillisecond)->Iterations(5);

void GradeDeMilItens(benchmark::State& state) {
  tcadPedSai f;
  f.p->Locate("cod", 999999);
  for (auto _ : state) {
    f.CodPedAtu = 999999;
    f.RecarregarItens();
  }
  state.counters["linhas"] = f.sgIte->rowCount();
}

BENCHMARK(GradeDeMilItens)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto a = std::make_shared<AmbienteVendaItens>();
    ambienteItens = a.get();
    return std::shared_ptr<void>(a);
  });
}
