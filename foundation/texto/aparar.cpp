#include "foundation/texto/aparar.h"

namespace {
bool Branco(QChar c) { return c.unicode() <= u' '; }
}  // namespace

QString RemoverEspacosDireita(const QString& texto) {
  qsizetype fim = texto.size();
  while (fim > 0 && Branco(texto[fim - 1])) --fim;
  return texto.left(fim);
}

QString RemoverEspacosEsquerda(const QString& texto) {
  qsizetype inicio = 0;
  while (inicio < texto.size() && Branco(texto[inicio])) ++inicio;
  return texto.mid(inicio);
}

QString RemoverEspacos(const QString& texto) { return RemoverEspacosEsquerda(RemoverEspacosDireita(texto)); }
