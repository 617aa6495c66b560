// Figures of the exchange-file import at the head office: a cash file of
// 10,000 sales, each with three items, a receivable and two instalments
// (70,000 lines), read into an empty database and into one that already
// holds every row (each line found and compared, nothing written).
// Counters: lines per second and the statements sent to the server.
// The server comes from BENCH_HOST / BENCH_PORT (a socket folder or host).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

#include "bench/banco_bench.h"
#include "bench/pasta_bench.h"
#include "bench/rodar_bench.h"
#include "business/intercambio_importa.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/sessao.h"

namespace {
constexpr int kVendas = 10000;
constexpr int kLinhas = kVendas * 7;

QByteArray ArquivoCaixa() {
  QByteArray t;
  for (int v = 1; v <= kVendas; ++v) {
    const QByteArray n = QByteArray::number(v);
    t += "PedSai=cod=" + n + "\tcodcli=1\tdat=10/06/2026\tvalliq=" + n + ",5\tconrec=1\tbai=1\tcodcat=2\t\r\n";
    for (int i = 0; i < 3; ++i)
      t += "ItePedSa=cod=" + QByteArray::number(v * 3 + i) + "\tcodped=" + n + "\tcodmer=5\tquaven=2\t\r\n";
    t += "Receber=cod=" + n + "\tdoc=" + n + "\t\r\n";
    for (int p = 0; p < 2; ++p)
      t += "ParRec=cod=" + QByteArray::number(v * 2 + p) + "\tcodrec=" + n + "\tvlrpag=" + n + ",25\t\r\n";
  }
  return t;
}

struct Ambiente;
Ambiente* ambiente = nullptr;

struct Ambiente {
  QTemporaryDir pasta;
  std::unique_ptr<BancoBench> banco;
  QByteArray caixa = ArquivoCaixa();
  Ambiente() {
    if (!pasta.isValid()) throw std::runtime_error("não foi possível criar a pasta do programa");
    InstalarPastaBench(pasta.path(), QString());
    PastaSistema = pasta.path();
    banco = std::make_unique<BancoBench>("bench_intercambio");
    Conexao = &banco->Conexao();
    tRegCliCad& modulos = RegCli.Cadastro[EmpresaAtual];
    modulos.Financeiro = modulos.Vendas = true;
    IncorporarArquivosIni("Fin,Ven");
    ConferirTabelas("", true, nullptr, nullptr, "");
    ambiente = this;
  }
  ~Ambiente() {
    Conexao = nullptr;
    ambiente = nullptr;
  }
  QString Gravar() const {
    const QString caminho = pasta.filePath("saida.txt");
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(caixa) != caixa.size())
      throw std::runtime_error("não foi possível gravar saida.txt");
    return caminho;
  }
};

void ImportarCaixa(benchmark::State& state, bool vazio) {
  long long comandos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (vazio)
      for (const char* t : {"pedsai", "itepedsa", "receber", "parrec"}) Conexao->ExecSQL(QString("delete from ") + t);
    const QString arquivo = ambiente->Gravar();
    const long long antes = Conexao->ComandosEnviados();
    state.ResumeTiming();
    Importa(arquivo);
    comandos = Conexao->ComandosEnviados() - antes;
  }
  state.counters["linhas_por_segundo"] =
      benchmark::Counter(static_cast<double>(kLinhas) * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["comandos_enviados"] = static_cast<double>(comandos);
}

void CaixaBancoVazio(benchmark::State& state) { ImportarCaixa(state, true); }
void CaixaJaImportado(benchmark::State& state) { ImportarCaixa(state, false); }

BENCHMARK(CaixaBancoVazio)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(CaixaJaImportado)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComJanelas(argc, argv, [] { return std::make_shared<Ambiente>(); });
}
