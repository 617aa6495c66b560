#include "finance/treasury/formula_dre.h"

ResultadoFormulaDre AvaliarFormulaDre(const QString& formula, const QList<Decimal>& valores) {
  ResultadoFormulaDre r;
  QChar operador;
  QString numero;
  // Applies the number read so far by the operator before it; false for a
  // position outside the list.
  auto aplicar = [&]() {
    bool ok = false;
    const int posicao = numero.trimmed().toInt(&ok);
    if (!ok || posicao < 1 || posicao > valores.size()) return false;
    const Decimal valor = valores.at(posicao - 1);
    if (operador.isNull()) r.valor = valor;
    else if (operador == u'+') r.valor += valor;
    else r.valor -= valor;
    return true;
  };
  for (const QChar c : formula) {
    if (c != u'+' && c != u'-') {
      numero += c;
      continue;
    }
    if (!aplicar()) {
      r.posicaoAusente = true;
      return r;
    }
    operador = c;
    numero.clear();
  }
  if (!operador.isNull() && !aplicar()) r.posicaoAusente = true;
  return r;
}
