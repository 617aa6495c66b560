#pragma once
// The holidays of \ini\Feriados.ini, which the program reads and never writes:
// section DiasFixos keyed "dd/mm" (that day in every year) and section
// DiasVariaveis keyed "dd/mm/yyyy" (that date only), each valued with the
// holiday's description.
#include <QDate>
#include <QHash>
#include <QString>

class Feriados {
public:
  // Reads the file once; a missing file means no holidays.
  static Feriados Carregar();

  // The description the file gives the day (fixed entries first); empty when
  // the day is not a holiday.
  QString Descricao(const QDate& dia) const;
  // Whether an entry of the day reads as the integer 1 (the marking that
  // ProximoDiaUtil honours).
  bool MarcadoComUm(const QDate& dia) const;

private:
  QHash<QString, QString> fixos_;       // "dd/mm" -> value
  QHash<QString, QString> variaveis_;   // "dd/mm/yyyy" -> value
};
