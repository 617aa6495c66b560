#pragma once
// The dialog seam.
//
// Every dialog that waits for a person goes through the one object installed
// here: the message box (heading, text with "|" as line break, picture 1 stop,
// 2 question, 3 exclamation, 4 information; buttons 0 none, 1 OK, 2 Sim/Não
// with Sim focused, 3 Sim/Não with Não focused; result 1 OK/Sim, 2 Não, Esc
// or closing), the box with the caller's own buttons, the value prompt, the file and folder choosers, and every
// modal form or dialog (TForm::ShowModal runs through ExecutarModal).  The
// program runs with DialogosQt; tests install a scripted one
// (testsupport/dialogos_roteiro.h) that answers as the test says and fails the
// test on a dialog it did not expect, so no test ever blocks.
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// What a file chooser asks.  Filtro is written "caption|patterns|caption|
// patterns..." ("Arquivos XML (*.XML)|*.XML|Todos os Arquivos (*.*)|*.*");
// a text without "|" is one pattern list ("*.cot").
struct PedidoArquivo {
  enum Tipo { Abrir, Salvar, Pasta };
  Tipo tipo = Abrir;
  QString titulo;
  QString pasta;                  // initial folder
  QString nome;                   // initial file name
  QString filtro;
  QString extensaoPadrao;         // "txt" or "*.txt": added to a name without one
  bool varios = false;            // Abrir: several files may be chosen
};

class Dialogos {
public:
  virtual ~Dialogos() = default;

  // Buttons 0: shown without waiting, returns 0 at once; FecharMensagem
  // closes it.
  virtual int Mensagem(const QString& titulo, const QString& texto, int figura, int botoes) = 0;
  // An entry of the message catalogue: the same box, drawn the catalogue's
  // way; ajuda is the entry's help context.  By default a plain Mensagem.
  virtual int MensagemCatalogo(const QString& titulo, const QString& texto, int figura, int botoes, int ajuda);
  // One button per result, captioned by legendas (at least as many).  Always
  // waits.  Returns the result of the button pressed, 1 when segundosFechar
  // (0: never) ran out, 0 (no button's result) for Esc or closing; the
  // buttons stay disabled for segundosHabilitar seconds (0: enabled at once).
  virtual int MensagemBotoes(const QString& titulo, const QString& texto, int figura, const QList<int>& resultados,
                             const QStringList& legendas, int segundosFechar, int segundosHabilitar) = 0;
  // The same box opening with the keys on the button of index emFoco, so
  // that Enter chooses it: a question whose safe answer is one of its
  // buttons.  By default a plain MensagemBotoes.
  virtual int MensagemBotoesFocada(const QString& titulo, const QString& texto, int figura,
                                   const QList<int>& resultados, const QStringList& legendas, int emFoco);
  virtual void FecharMensagem() = 0;
  // tipo 1 date, 2 number, other text.  Returns the modal result (1 confirmed);
  // resposta gets the typed text when it is 1, else becomes empty.
  virtual int PerguntarValor(const QString& titulo, const QString& mensagem, const QString& inicial,
                             int tipo, QString& resposta) = 0;
  // The chosen paths; empty when cancelled.
  virtual QStringList EscolherArquivo(const PedidoArquivo& pedido) = 0;
  // Runs a modal window (a TForm being shown by ShowModal, or a QDialog) and
  // returns its modal result.
  virtual int ExecutarModal(QWidget& janela) = 0;
};

Dialogos& DialogosAtuais();
// Installs d (not owned) and returns the previous one; nullptr puts the
// default back.
Dialogos* InstalarDialogos(Dialogos* d);
// The default: the application object sets the Qt dialogs here.  The seam
// lives below the widgets so that every procedure, not only forms, can ask.
void DefinirDialogosPadrao(Dialogos* d);
