#pragma once
// The period of the file from the initial month typed ("mm/yyyy", a
// two-digit year taken as 20yy) and the number of months.
#include <QDate>
#include <QString>

namespace sintegra {

struct Meses {
  enum Estado { Valido, Incompleto, MesInvalido };
  Estado estado = Incompleto;
  QDate inicio;   // first day of the initial month
  QDate fim;      // last day of the final month
};

Meses CalcularMeses(const QString& mesInicial, int numeroMeses);

}  // namespace sintegra
