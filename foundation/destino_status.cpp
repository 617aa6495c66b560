#include "foundation/destino_status.h"

void DestinoStatus::Escrever(const QString& linha, bool substituir) const {
  if (!*this) return;
  QMetaObject::invokeMethod(
      contexto_.data(), [escrever = escrever_, linha, substituir] { escrever(linha, substituir); },
      Qt::QueuedConnection);
}

void EscreverStatus(const QString& texto, const DestinoStatus& destino, bool substituir) {
  destino.Escrever(texto, substituir);
}
