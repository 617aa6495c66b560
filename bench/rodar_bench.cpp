#include "bench/rodar_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <exception>

#include "foundation/dialogos.h"

namespace {
class DialogosBench : public Dialogos {
public:
  int Mensagem(const QString& titulo, const QString& texto, int, int) override {
    std::fprintf(stderr, "mensagem: %s / %s\n", qPrintable(titulo), qPrintable(texto));
    return 1;
  }
  int MensagemBotoes(const QString& titulo, const QString& texto, int f, const QList<int>&, const QStringList&, int,
                     int) override {
    return Mensagem(titulo, texto, f, 1);
  }
  void FecharMensagem() override {}
  int PerguntarValor(const QString&, const QString&, const QString&, int, QString&) override { return 2; }
  QStringList EscolherArquivo(const PedidoArquivo&) override { return {}; }
  int ExecutarModal(QWidget&) override { return 2; }
};
}  // namespace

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
