#include "reports/engine/passos_expressao.h"

namespace {

QString PassoOperador(QString e, QChar op, const QString& delimitadores, const OperarPasso& operar) {
  // One step per operator written; an operand whose value holds the
  // operator itself gets a few more, but cannot loop.
  const qsizetype passos = 2 * e.count(op) + 10;
  for (qsizetype guarda = 0; guarda < passos; ++guarda) {
    const qsizetype p = e.indexOf(op);
    if (p <= 0) break;
    qsizetype ini = p;
    while (ini > 0 && !delimitadores.contains(e[ini - 1])) --ini;
    qsizetype fim = p + 1;
    while (fim < e.size() && !delimitadores.contains(e[fim])) ++fim;
    const QString novo = e.left(ini) + operar(e.mid(ini, p - ini), op, e.mid(p + 1, fim - p - 1)) + e.mid(fim);
    if (novo == e) break;
    e = novo;
  }
  return e;
}

// The ")" that closes the "(" at p; -1 when none does.
qsizetype FechaGrupo(const QString& e, qsizetype p) {
  int nivel = 0;
  for (qsizetype i = p; i < e.size(); ++i) {
    if (e[i] == u'(') ++nivel;
    else if (e[i] == u')' && --nivel == 0) return i;
  }
  return -1;
}

}  // namespace

QString CalcularEmPassos(const QString& expressao, const QString& operadores, const QString& delimitadores,
                         const OperarPasso& operar) {
  QString e = expressao;
  // Bounded by the groups written, since values may hold parentheses too.
  for (qsizetype grupos = expressao.count(u'(') + 1; grupos > 0; --grupos) {
    const qsizetype p = e.indexOf(u'(');
    if (p < 0) break;
    const qsizetype q = FechaGrupo(e, p);
    if (q < 0) {
      e.remove(p, 1);
      continue;
    }
    e.replace(p, q - p + 1, CalcularEmPassos(e.mid(p + 1, q - p - 1), operadores, delimitadores, operar));
  }
  for (QChar op : operadores) e = PassoOperador(e, op, delimitadores, operar);
  return e;
}
