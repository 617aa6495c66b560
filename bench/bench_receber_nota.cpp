// Figures of two postings of a sale on the shipped schema: the answer to an
// invoice request for a sale of 1,000 items (goal: within 200 ms) and the
// receivable of an order with a plan of 12 instalments (goal: within the
// 100 ms of a sale's item posting): time and statements sent.  The server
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
#include "business/contas_receber.h"
#include "business/quadro.h"
#include "business/requisicao_nota.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/sessao.h"

namespace {

constexpr int ItensVendaNota = 1000;
constexpr int ParcelasPedido = 12;

struct AmbienteReceberNota : EsquemaBench {
  AmbienteReceberNota() : EsquemaBench("bench_receber_nota", {"Fin", "Ven", "NF"}) {
    PastaImpressao = pasta.path() + "/impressao";
    QDir().mkpath(PastaImpressao);
    TConexao& c = *Conexao;
    c.ExecSQL("insert into cidade (cod, cid, uf, codpai) values (1, 'São Paulo', 'SP', 1058)");
    c.ExecSQL("insert into pais (cod, pai) values (1058, 'Brasil')");
    c.ExecSQL("insert into cliente (cod, raz, codcid) values (5, 'Cliente', 1)");
    c.ExecSQL("insert into mercador (cod, mer, codbar, codsecmer) select g, 'Produto ' || g, lpad(g::text, 13, '0'), 1 "
              "from generate_series(1, $1::int) g",
              {ItensVendaNota});
    c.ExecSQL("insert into itepedsa (codped, codmer, quaven, valven) select 1, g, 2, 10.5 "
              "from generate_series(1, $1::int) g",
              {ItensVendaNota});
    c.ExecSQL("insert into pedsai (cod, codcli, valbru, valliq, notfisimp) values (1, 5, 21000, 21000, 0)");
    RegCli.Cadastro[EmpresaAtual].Vendas = RegCli.Cadastro[EmpresaAtual].Financeiro = true;
  }
};

AmbienteReceberNota* ambienteNota = nullptr;

void RespostaVendaMilItens(benchmark::State& state) {
  long long comandos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Conexao->ExecSQL("update pedsai set notfisimp = 0 where cod = 1");
    QFile pedido(PastaImpressao + "/Req.prn");
    pedido.open(QIODevice::WriteOnly);
    pedido.write("1\r\n");
    pedido.close();
    const long long antes = Conexao->ComandosEnviados();
    state.ResumeTiming();
    ProcessarRequisicaoNota(nullptr, false);
    comandos = Conexao->ComandosEnviados() - antes;
    if (!QFile::exists(PastaImpressao + "/Req.res")) {
      state.SkipWithError("sem resposta");
      break;
    }
  }
  state.counters["itens"] = ItensVendaNota;
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
}

void ContaReceberDozeParcelas(benchmark::State& state) {
  long long comandos = 0;
  int pedido = 100;
  for (auto _ : state) {
    state.PauseTiming();
    ++pedido;
    Conexao->ExecSQL("insert into pedsai (cod, codcli, dat, codcat, valliq, valimp, codplacon, codforpag) "
                     "values ($1, 5, current_date, 1, 1200, 0, 3, 2)",
                     {pedido});
    Conexao->ExecSQL("insert into parped (codped, tip, dat, val) select $1, 'V', current_date + g * 30, 100 "
                     "from generate_series(1, $2::int) g",
                     {pedido, ParcelasPedido});
    const long long antes = Conexao->ComandosEnviados();
    state.ResumeTiming();
    QString codigos;
    const bool ok = GerarContaReceber(QString::number(pedido), "pedsai", codigos);
    comandos = Conexao->ComandosEnviados() - antes;
    if (!ok) {
      std::fprintf(stderr, "%s\n", qPrintable(UltimaMensagemErro));
      state.SkipWithError("a conta a receber falhou");
      break;
    }
  }
  state.counters["parcelas"] = ParcelasPedido;
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
}

BENCHMARK(RespostaVendaMilItens)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(ContaReceberDozeParcelas)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto a = std::make_shared<AmbienteReceberNota>();
    ambienteNota = a.get();
    return std::shared_ptr<void>(a);
  });
}
