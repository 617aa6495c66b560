#include "foundation/ui/progresso_texto.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>

namespace {
void SubstituirUltimaLinha(QPlainTextEdit& memo, const QString& linha) {
  QTextCursor cursor(memo.document()->lastBlock());
  cursor.select(QTextCursor::BlockUnderCursor);
  cursor.removeSelectedText();
  memo.appendPlainText(linha);
}
}  // namespace

DestinoStatus StatusEmTexto(QPlainTextEdit& memo) {
  QPointer<QPlainTextEdit> alvo(&memo);
  return DestinoStatus(&memo, [alvo](const QString& linha, bool substituir) {
    if (!alvo) return;
    if (substituir && !alvo->document()->isEmpty())
      SubstituirUltimaLinha(*alvo, linha);
    else
      alvo->appendPlainText(linha);
  });
}

std::function<void(const QString&)> RotuloDownload(QLabel* rotulo) {
  if (!rotulo) return {};
  QPointer<QLabel> alvo(rotulo);
  return [alvo](const QString& texto) {
    if (!alvo) return;
    alvo->setText(texto);
    alvo->repaint();
  };
}
