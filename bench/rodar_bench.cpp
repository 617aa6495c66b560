#include "bench/rodar_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <exception>

#include "foundation/db/conexao.h"

int DialogosBench::Mensagem(const QString& titulo, const QString& texto, int, int) {
  std::fprintf(stderr, "mensagem: %s / %s\n", qPrintable(titulo), qPrintable(texto));
  return 1;
}

int DialogosBench::MensagemBotoes(const QString& titulo, const QString& texto, int figura, const QList<int>&,
                                  const QStringList&, int, int) {
  return Mensagem(titulo, texto, figura, 1);
}

int RodarBenchmarksComJanelas(int argc, char** argv, const std::function<std::shared_ptr<void>()>& preparar) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  DialogosBench dialogos;
  InstalarDialogos(&dialogos);
  int resultado = 0;
  try {
    std::shared_ptr<void> dados = preparar();
    benchmark::RunSpecifiedBenchmarks();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench: %s\n", e.what());
    resultado = 1;
  }
  InstalarDialogos(nullptr);
  benchmark::Shutdown();
  return resultado;
}

void MedirNoBench(benchmark::State& state, MedidaBench& medida, const std::function<void()>& acao) {
  const long long antes = Conexao->ComandosEnviados();
  QElapsedTimer relogio;
  relogio.start();
  state.ResumeTiming();
  acao();
  state.PauseTiming();
  medida.milissegundos += static_cast<double>(relogio.nsecsElapsed()) / 1e6;
  medida.comandos += Conexao->ComandosEnviados() - antes;
}
