#include "foundation/internet/servidor.h"

EnderecoServidor SepararServidor(const QString& texto, int portaPadrao) {
  const QString t = texto.trimmed();
  const qsizetype doisPontos = t.lastIndexOf(u':');
  bool ok = false;
  const int porta = doisPontos > 0 ? t.mid(doisPontos + 1).toInt(&ok) : 0;
  if (ok && porta > 0 && porta < 65536) return {t.left(doisPontos), porta};
  return {t, portaPadrao};
}
