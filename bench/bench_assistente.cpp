// Figure of a wizard list print: 10,000 sales in order of customer with one
// group summing the net value per customer, written to a text file of 80
// columns (goal: under 1 s on the local cluster).  The server comes from
// BENCH_HOST / BENCH_PORT.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <memory>

#include "bench/banco_bench.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "reports/engine/arel_impressao.h"

namespace {

constexpr int kLinhasAssistente = 10000;

struct AmbienteAssistente {
  QTemporaryDir pasta;
  std::unique_ptr<BancoBench> banco;

  AmbienteAssistente() {
    banco = std::make_unique<BancoBench>("bench_assistente");
    banco->Conexao().ExecSQL("create table pedsai (cod integer primary key, codcli integer, valliq numeric(12,2))");
    banco->Conexao().ExecSQL(
        "insert into pedsai select g, g % 250, (g % 97) * 1.25 from generate_series(1, $1::integer) g",
        {kLinhasAssistente});
  }

  PedidoImpressaoAssistente Pedido() const {
    PedidoImpressaoAssistente p;
    p.tabela = "pedsai";
    p.vNomTab = "PEDSAI";
    p.vNumCol = 80;
    p.vNumLin = 66;
    p.titulo = "Pedidos - Vendas";
    p.relatorio = "Por cliente";
    tGrupos g;
    g.Separador = 1;
    g.NomeCampo[0] = "PEDSAI_CodCli";
    g.funcao[0].Campo = "ValLiq";
    g.funcao[0].funcao = "Soma";
    g.funcao[0].NomeCampo = "PEDSAI_ValLiq";
    p.grupos.push_back(g);
    return p;
  }
};

AmbienteAssistente* ambienteAssistente = nullptr;

void ListaDezMilLinhasComUmGrupo(benchmark::State& state) {
  const PedidoImpressaoAssistente pedido = ambienteAssistente->Pedido();
  const QString arquivo = ambienteAssistente->pasta.filePath("saida.txt");
  for (auto _ : state) {
    Tabela principal;
    principal.SetConnection(&ambienteAssistente->banco->Conexao());
    principal.SetTableName("pedsai");
    principal.Open();
    Consulta q;
    q.SetConnection(&ambienteAssistente->banco->Conexao());
    q.SQL = QStringList{"select cod as pedsai_cod, codcli as pedsai_codcli, valliq as pedsai_valliq from pedsai "
                        "order by codcli, cod"};
    for (const char* nome : {"pedsai_cod", "pedsai_codcli"}) q.AdicionarCampo(nome, TFieldType::ftInteger)->Visible = true;
    q.AdicionarCampo("pedsai_valliq", TFieldType::ftFloat)->Visible = true;
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      state.SkipWithError("sem o arquivo de saída");
      break;
    }
    std::atomic<bool> parar{false};
    ImpressaoAssistente impressao(pedido, q, principal, f, parar);
    impressao.Executar();
    state.counters["bytes"] = static_cast<double>(f.size());
  }
  state.counters["linhas"] = kLinhasAssistente;
  state.counters["pico_kb"] = static_cast<double>(PicoMemoriaKb());
}

BENCHMARK(ListaDezMilLinhasComUmGrupo)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto a = std::make_shared<AmbienteAssistente>();
    ambienteAssistente = a.get();
    return std::shared_ptr<void>(a);
  });
}
