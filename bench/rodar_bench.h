#pragma once
// The main of a benchmark that needs widgets: an offscreen application,
// dialogs answered without a person (a message is printed and answered OK),
// the data prepared by preparar and kept alive while the benchmarks run.
#include <functional>
#include <memory>

#include "foundation/dialogos.h"

namespace benchmark {
class State;
}

int RodarBenchmarksComJanelas(int argc, char** argv, const std::function<std::shared_ptr<void>()>& preparar);

// No dialog is expected during a measure: a message is printed and answered
// OK, any other dialog is cancelled.
class DialogosBench : public Dialogos {
public:
  int Mensagem(const QString& titulo, const QString& texto, int figura, int botoes) override;
  int MensagemBotoes(const QString& titulo, const QString& texto, int figura, const QList<int>& botoes,
                     const QStringList& legendas, int padrao, int cancelar) override;
  void FecharMensagem() override {}
  int PerguntarValor(const QString&, const QString&, const QString&, int, QString&) override { return 2; }
  QStringList EscolherArquivo(const PedidoArquivo&) override { return {}; }
  int ExecutarModal(QWidget&) override { return 2; }
};

// What measured actions cost, summed over the iterations: wall time and
// statements sent on the session's connection.
struct MedidaBench {
  double milissegundos = 0;
  long long comandos = 0;
};
// Runs acao with the benchmark's timing resumed around it only (it is
// called with the timing paused) and adds its cost to medida.
void MedirNoBench(benchmark::State& state, MedidaBench& medida, const std::function<void()>& acao);
