#include "fiscal/sintegra/meses_sintegra.h"

namespace sintegra {

namespace {
// The digits of a part of the masked text; false while it is incomplete.
bool Numero(const QString& parte, int& valor) {
  QString limpo = parte;
  limpo.remove(QLatin1Char('_')).remove(QLatin1Char(' '));
  bool ok = false;
  valor = limpo.toInt(&ok);
  return ok && !limpo.isEmpty();
}
}  // namespace

Meses CalcularMeses(const QString& mesInicial, int numeroMeses) {
  Meses m;
  int mes = 0, ano = 0;
  const QString textoMes = mesInicial.left(2);
  if (textoMes.size() < 2 || !textoMes[0].isDigit() || !textoMes[1].isDigit() || !Numero(textoMes, mes)) return m;
  if (mes < 1 || mes > 12) {
    m.estado = Meses::MesInvalido;
    return m;
  }
  if (!Numero(mesInicial.mid(3, 4), ano)) return m;
  if (ano < 100) ano += 2000;
  m.inicio = QDate(ano, mes, 1);
  if (!m.inicio.isValid()) return m;
  m.fim = m.inicio.addMonths(qMax(numeroMeses, 1)).addDays(-1);
  m.estado = Meses::Valido;
  return m;
}

}  // namespace sintegra
