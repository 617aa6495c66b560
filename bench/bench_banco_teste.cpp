// Figures of what every database test pays around its body
// (testsupport/banco_teste.h): its database copied from a template, its
// connection opened, the database dropped.  The templates: an empty one, the
// shipped schema (built as test.sh builds it), and a generated schema of 500
// tables of 20 columns, the size the later subsystems will ship.  Each is
// copied both ways the server offers (file_copy, wal_log).  The time of an
// iteration is what a test waits for before its body: the copy and the
// connection.  The drop is measured apart (remover_ms, waited for here): a
// test does not wait for it, it runs while the next test works.
// The server comes from BENCH_HOST / BENCH_PORT (a socket folder or host).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "bench/dicionario_gerado.h"
#include "bench/rodar_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/cluster_teste.h"
#include "testsupport/modelo_teste.h"

namespace {

const QString ModeloVazio = QStringLiteral("bench_modelo_vazio");
const QString ModeloEntregue = QStringLiteral("bench_modelo_entregue");
const QString ModeloGerado = QStringLiteral("bench_modelo_gerado");

// The generated dictionary checked into the database nome.
void CriarModeloGerado(ClusterTeste& cluster, const QString& nome) {
  cluster.Criar(nome);
  QTemporaryDir pasta;
  const QString pastaAnterior = PastaSistema;
  PastaSistema = pasta.path();
  GravarDicionarioGerado();
  TConexao conexao;
  conexao.Parametros = cluster.Parametros(nome);
  conexao.Open();
  Conexao = &conexao;
  ConferirTabelas("", false, nullptr, nullptr, "");
  Conexao = nullptr;
  PastaSistema = pastaAnterior;
}

struct Ambiente {
  std::unique_ptr<ClusterTeste> cluster;
  Ambiente() {
    const int porta = qEnvironmentVariableIntValue("BENCH_PORT");
    cluster = std::make_unique<ClusterTeste>(qgetenv("BENCH_HOST"), porta ? porta : 5432);
    cluster->Criar(ModeloVazio);
    for (const QString& p : CriarModeloEsquema(*cluster, ModeloEntregue))
      std::fprintf(stderr, "modelo: %s\n", qPrintable(p));
    CriarModeloGerado(*cluster, ModeloGerado);
  }
  ~Ambiente() {
    for (const QString& m : {ModeloVazio, ModeloEntregue, ModeloGerado})
      cluster->Executar(QStringLiteral("drop database if exists %1 with (force)").arg(m));
  }
};
Ambiente* ambiente = nullptr;

double Ms(qint64 ns) { return static_cast<double>(ns) / 1e6; }

void BancoDeUmTeste(benchmark::State& state, const QString& modelo, const char* estrategia) {
  ClusterTeste& cluster = *ambiente->cluster;
  cluster.estrategia = QString::fromLatin1(estrategia);
  const QString nome = QStringLiteral("bench_teste");
  double copiar = 0, conectar = 0, remover = 0;
  for (auto _ : state) {
    QElapsedTimer relogio;
    relogio.start();
    cluster.Criar(nome, modelo);
    const qint64 copiado = relogio.nsecsElapsed();
    {
      TConexao conexao;
      conexao.Parametros = cluster.Parametros(nome);
      conexao.Open();
    }
    const qint64 conectado = relogio.nsecsElapsed();
    cluster.Remover(nome);
    const QStringList falhas = cluster.ConcluirRemocoes();
    const qint64 fim = relogio.nsecsElapsed();
    if (!falhas.isEmpty()) state.SkipWithError(qPrintable(falhas.join(u'\n')));
    state.SetIterationTime(static_cast<double>(conectado) / 1e9);
    copiar += Ms(copiado);
    conectar += Ms(conectado - copiado);
    remover += Ms(fim - conectado);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["copiar_ms"] = copiar / n;
  state.counters["conectar_ms"] = conectar / n;
  state.counters["remover_ms"] = remover / n;
}

void Registrar() {
  const std::pair<const char*, QString> modelos[] = {
      {"vazio", ModeloVazio}, {"entregue", ModeloEntregue}, {"gerado_500_tabelas", ModeloGerado}};
  for (const auto& [rotulo, modelo] : modelos)
    for (const char* estrategia : {"file_copy", "wal_log"})
      benchmark::RegisterBenchmark((std::string("BancoDeUmTeste/") + rotulo + "/" + estrategia).c_str(),
                                   [modelo, estrategia](benchmark::State& s) { BancoDeUmTeste(s, modelo, estrategia); })
          ->Unit(benchmark::kMillisecond)
          ->Iterations(20)
          ->UseManualTime();
}

}  // namespace

int main(int argc, char** argv) {
  Registrar();
  return RodarBenchmarksComJanelas(argc, argv, [] {
    auto a = std::make_shared<Ambiente>();
    ambiente = a.get();
    return a;
  });
}
