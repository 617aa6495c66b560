// Figures of a sale's item posting: one call of the sales-order item
// processing inserting 100 products, each with ICMS, PIS and COFINS rules
// and the product's IPI rate (stock, item, taxes, totals): time and statements sent.  The schema
// is the shipped dictionary (sales and finance parts), checked as at
// start-up.  The server comes from BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "bench/banco_bench.h"
#include "bench/esquema_bench.h"
#include "bench/rodar_bench.h"
#include "business/itens_pedido.h"
#include "business/quadro.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/sessao.h"

namespace {

constexpr int ProdutosVenda = 100;

struct AmbienteVendas : EsquemaBench {
  QStringList produtos, quantidades;

  AmbienteVendas() : EsquemaBench("bench_vendas", {"Fin", "Ven"}) {
    Regras();
    for (int i = 1; i <= ProdutosVenda; ++i) {
      produtos << QString::number(i);
      quantidades << "2";
    }
  }

  void Regras() {
    TConexao& c = *Conexao;
    c.ExecSQL("insert into imposto (cod, imp, ope) values (1, 'ICMS', 'C'), (2, 'ICMSSUB', 'C'), (3, 'IPI', 'C'), "
              "(4, 'PIS', ''), (5, 'COFINS', '')");
    c.ExecSQL("insert into cfo (cfo, codcatcfo, desipi, despis, descof) values ('5102', 1, 1, 1, 1)");
    c.ExecSQL("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval, alides, pordif, poriva) values "
              "('5102', 1, '10', 'SP', 18, 100, 0, 0, 0), "
              "('5102', 4, '10', '99', 1.65, 100, 0, 0, 0), ('5102', 5, '10', '99', 7.6, 100, 0, 0, 0)");
    c.ExecSQL("insert into mercador (cod, codclafis, poripi) select g, '10', 5 from generate_series(1, $1::int) g",
              {ProdutosVenda});
    CodigoImpostoICMS = 1, CodigoImpostoICMSSUB = 2, CodigoImpostoIPI = 3, CodigoImpostoPIS = 4,
    CodigoImpostoCOFINS = 5;
    // PIS and COFINS come from their rules: with rates of the run as well,
    // each item would get them twice (refused as duplicates).
    CalcularImpostosItens = true;
    CodEstoqueAtual = 1;
    RegCli.Cadastro[EmpresaAtual].Vendas = RegCli.Cadastro[EmpresaAtual].NotaFiscal = true;
  }
};

AmbienteVendas* ambiente = nullptr;

void InserirCemProdutosComImpostos(benchmark::State& state) {
  long long comandos = 0;
  int pedido = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++pedido;
    Conexao->ExecSQL("insert into pedsai (cod, codcfo) values ($1, '5102')", {pedido});
    tTratarItemPedSai d;
    d.ctiAcao = 1;
    d.CodPedSai = pedido;
    d.CodMer = ambiente->produtos.join('\t');
    d.QuaVen = ambiente->quantidades.join('\t');
    d.ValVen = "10,00";
    d.PorCom = "5";
    d.UfCli = "SP";
    const long long antes = Conexao->ComandosEnviados();
    state.ResumeTiming();
    const bool ok = TratarItemPedSai(d);
    comandos = Conexao->ComandosEnviados() - antes;
    if (!ok) {
      std::fprintf(stderr, "%s\n", qPrintable(UltimaMensagemErro));
      state.SkipWithError("a postagem falhou");
      break;
    }
  }
  state.counters["produtos"] = ProdutosVenda;
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
}

BENCHMARK(InserirCemProdutosComImpostos)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto a = std::make_shared<AmbienteVendas>();
    ambiente = a.get();
    return std::shared_ptr<void>(a);
  });
}
