#include "foundation/dialogos.h"

#include <cstdio>

namespace {
Dialogos*& instalado() {
  static Dialogos* d = nullptr;
  return d;
}

Dialogos*& padrao() {
  static Dialogos* d = nullptr;
  return d;
}

// Before the application object has put the Qt dialogs in place (a command
// line tool, a test that forgot its script) nobody can answer: say so and
// answer "Não".
class DialogosAusentes : public Dialogos {
public:
  int Mensagem(const QString& titulo, const QString& texto, int, int) override {
    std::fprintf(stderr, "%s: %s\n", qPrintable(titulo), qPrintable(texto));
    return 2;
  }
  int MensagemBotoes(const QString& titulo, const QString& texto, int figura, const QList<int>&, const QStringList&,
                     int, int) override {
    return Mensagem(titulo, texto, figura, 1);
  }
  void FecharMensagem() override {}
  int PerguntarValor(const QString&, const QString&, const QString&, int, QString& resposta) override {
    resposta.clear();
    return 2;
  }
  QStringList EscolherArquivo(const PedidoArquivo&) override { return {}; }
  int ExecutarModal(QWidget&) override { return 2; }
};
}  // namespace

int Dialogos::MensagemBotoesFocada(const QString& titulo, const QString& texto, int figura,
                                   const QList<int>& resultados, const QStringList& legendas, int) {
  return MensagemBotoes(titulo, texto, figura, resultados, legendas, 0, 0);
}

int Dialogos::MensagemCatalogo(const QString& titulo, const QString& texto, int figura, int botoes, int) {
  return Mensagem(titulo, texto, figura, botoes);
}

Dialogos& DialogosAtuais() {
  if (instalado()) return *instalado();
  if (padrao()) return *padrao();
  static DialogosAusentes ausentes;
  return ausentes;
}

Dialogos* InstalarDialogos(Dialogos* d) {
  Dialogos* anterior = instalado();
  instalado() = d;
  return anterior;
}

void DefinirDialogosPadrao(Dialogos* d) { padrao() = d; }
