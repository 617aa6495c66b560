#pragma once
// The dialog seam answering as the test says.
//
//   DialogosRoteiro dialogos;                      // installed until the end of the scope
//   dialogos.EsperarMensagem("Confirma Exclusão?", 1);
//   dialogos.EsperarModal("getVal", [](QWidget& w) { ...; return 1; });
//
// Answers are consumed in order.  A dialog that does not match the next
// answer (kind, and the given excerpt of its heading or text) fails the test
// and is answered "no" (2, empty value, no file, mrCancel), so nothing ever
// blocks.  An answer left unused at the end of the scope fails the test too.
// A message with buttons 0 does not wait: it is recorded, never matched.  A
// box with the caller's own buttons (MensagemBotoes) is a message here too
// (buttons 1), answered by EsperarMensagem with the result to give.
// testsupport's main installs one with no answers for every test.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "foundation/dialogos.h"

class DialogosRoteiro : public Dialogos {
public:
  enum class Tipo { Mensagem, Valor, Arquivo, Modal };

  // What a dialog asked.
  struct Pedido {
    Tipo tipo;
    QString titulo;   // heading, caption, chooser title; a modal window's objectName
    QString texto;    // message, prompt, chooser filter; a modal window's class name
    int figura = 0;
    int botoes = 0;   // message buttons; value kind for a prompt
    QStringList legendas;   // the captions of a box with the caller's buttons
    int segundosFechar = 0;  // a box with the caller's buttons: seconds before it answers by itself
  };

  DialogosRoteiro();
  ~DialogosRoteiro() override;
  DialogosRoteiro(const DialogosRoteiro&) = delete;
  DialogosRoteiro& operator=(const DialogosRoteiro&) = delete;

  // trecho: a piece of the heading or the text that must be there (empty: any).
  DialogosRoteiro& EsperarMensagem(const QString& trecho, int resposta);
  // The same, running enquanto while the message is up (another workstation
  // acting while the question waits), before the answer is given.
  DialogosRoteiro& EsperarMensagem(const QString& trecho, int resposta, std::function<void()> enquanto);
  // enquanto, when given, runs while the question is up.
  DialogosRoteiro& EsperarValor(const QString& trecho, int codigo, const QString& valor = {},
                                std::function<void()> enquanto = {});
  DialogosRoteiro& EsperarArquivo(const QString& trecho, const QStringList& arquivos);
  // nome: the window's objectName or class name (case-insensitive; empty: any).
  // acao works on the open window and returns the modal result it ends with
  // (used when it leaves the window open).
  DialogosRoteiro& EsperarModal(const QString& nome, std::function<int(QWidget&)> acao);

  // For a test that holds a transaction open itself to see the refusal.
  void PermitirTransacaoAberta() { transacaoPermitida_ = true; }

  const std::vector<Pedido>& Pedidos() const { return pedidos_; }
  size_t Pendentes() const { return esperados_.size(); }
  int FechamentosDeMensagem() const { return fechamentos_; }

  int Mensagem(const QString& titulo, const QString& texto, int figura, int botoes) override;
  int MensagemBotoes(const QString& titulo, const QString& texto, int figura, const QList<int>& resultados,
                     const QStringList& legendas, int segundosFechar, int segundosHabilitar) override;
  void FecharMensagem() override { ++fechamentos_; }
  int PerguntarValor(const QString& titulo, const QString& mensagem, const QString& inicial, int tipo,
                     QString& resposta) override;
  QStringList EscolherArquivo(const PedidoArquivo& pedido) override;
  int ExecutarModal(QWidget& janela) override;

private:
  struct Esperado {
    Tipo tipo;
    QString trecho;
    int resposta = 0;
    QString valor;
    QStringList arquivos;
    std::function<int(QWidget&)> acao;
    std::function<void()> enquanto;
  };
  // Records the request and takes the next answer when it fits; false (and a
  // test failure) otherwise.
  bool Proximo(const Pedido& p, Esperado& saida);

  std::deque<Esperado> esperados_;
  std::vector<Pedido> pedidos_;
  int fechamentos_ = 0;
  bool transacaoPermitida_ = false;
  Dialogos* anterior_;
};
