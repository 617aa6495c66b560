#pragma once
// The dialogs of the running program: the program's own message box (TfMen)
// and value dialog (TgetVal), Qt's file chooser, and the modal run of forms.
#include <QPointer>

#include "foundation/dialogos.h"

class TfMen;

class DialogosQt : public Dialogos {
public:
  int Mensagem(const QString& titulo, const QString& texto, int figura, int botoes) override;
  // Without a title bar when the picture folder holds "men.bmp" and the
  // entry waits for an answer.
  int MensagemCatalogo(const QString& titulo, const QString& texto, int figura, int botoes, int ajuda) override;
  int MensagemBotoes(const QString& titulo, const QString& texto, int figura, const QList<int>& resultados,
                     const QStringList& legendas, int segundosFechar, int segundosHabilitar) override;
  int MensagemBotoesFocada(const QString& titulo, const QString& texto, int figura, const QList<int>& resultados,
                           const QStringList& legendas, int emFoco) override;
  // Closes the newest box shown without waiting; a box that waited in
  // between does not take its place.
  void FecharMensagem() override;
  int PerguntarValor(const QString& titulo, const QString& mensagem, const QString& inicial, int tipo,
                     QString& resposta) override;
  QStringList EscolherArquivo(const PedidoArquivo& pedido) override;
  int ExecutarModal(QWidget& janela) override;

  // "caption|patterns|..." -> Qt's "caption (patterns);;...".
  static QString FiltroQt(const QString& filtro);

private:
  int MostrarSemEsperar(TfMen* caixa, bool repintar);

  QPointer<TfMen> aguarde_;        // the newest box shown without waiting
};
