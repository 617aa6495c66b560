#include "foundation/texto/substituir.h"

QString RemoverTexto(const QString& parte, const QString& texto, int vezes) {
  if (vezes == 0) return SubstituirTexto(parte, QString(), texto, 0);
  // Deleting the first occurrence again and again may join two halves into a
  // new occurrence, so each deletion searches from the start.
  QString r = texto;
  for (int i = 0; i < vezes && !parte.isEmpty(); ++i) {
    const qsizetype p = r.indexOf(parte);
    if (p < 0) break;
    r.remove(p, parte.size());
  }
  return r;
}

QString SubstituirTexto(const QString& antigo, const QString& novo, const QString& texto, int vezes) {
  if (antigo.isEmpty()) return texto;
  QString r = texto;
  qsizetype desde = 0;
  int feitas = 0;
  while (vezes == 0 || feitas < vezes) {
    const qsizetype p = r.indexOf(antigo, desde);
    if (p < 0) break;
    r.replace(p, antigo.size(), novo);
    desde = p + novo.size();
    ++feitas;
  }
  return r;
}

QString SubstituirTodos(const QString& antigo, const QString& novo, const QString& texto) {
  return SubstituirTexto(antigo, novo, texto, 0);
}

int UltimaPosicao(const QString& parte, const QString& texto) {
  if (parte.isEmpty()) return 0;
  const qsizetype p = texto.lastIndexOf(parte);
  return p < 0 ? 0 : static_cast<int>(p + parte.size());
}
