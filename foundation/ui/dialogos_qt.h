#pragma once
// The dialogs of the running program, on Qt's standard dialogs.  The message
// box and the value prompt here are plain stand-ins until the program's own
// message box and value dialog take their place behind the same seam.
#include <QPointer>

#include "foundation/dialogos.h"

class DialogosQt : public Dialogos {
public:
  int Mensagem(const QString& titulo, const QString& texto, int figura, int botoes) override;
  void FecharMensagem() override;
  int PerguntarValor(const QString& titulo, const QString& mensagem, const QString& inicial, int tipo,
                     QString& resposta) override;
  QStringList EscolherArquivo(const PedidoArquivo& pedido) override;
  int ExecutarModal(QWidget& janela) override;

  // "caption|patterns|..." -> Qt's "caption (patterns);;...".
  static QString FiltroQt(const QString& filtro);

private:
  QPointer<QWidget> aguarde_;      // the newest box shown without waiting
};
