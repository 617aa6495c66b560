#include "foundation/texto/preencher.h"

QString CompletarZeros(int numero, int largura) {
  const QString digitos = QString::number(numero);
  if (numero >= 0) return digitos.rightJustified(largura, u'0');
  // The sign stays in front of the zeros.
  return u'-' + digitos.mid(1).rightJustified(largura - 1, u'0');
}

QString CompletarEsquerda(int numero, const QString& modelo) {
  const QString digitos = QString::number(numero);
  return modelo.left(qMax<qsizetype>(modelo.size() - digitos.size(), 0)) + digitos;
}

QString Replicar(const QString& texto, int vezes) { return vezes > 0 ? texto.repeated(vezes) : QString(); }
