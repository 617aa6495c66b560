#include "foundation/datas/calendario.h"

int RetornaDia(const QDate& data) { return data.day(); }
int RetornaMes(const QDate& data) { return data.month(); }
int RetornaAno(const QDate& data) { return data.year(); }

int DiasDoMes(int anterior, const QDate& data) {
  const QDate primeiro(data.year(), data.month(), 1);
  return (anterior == 1 ? primeiro.addMonths(-1) : primeiro).daysInMonth();
}

QString RetornaDiaSemana(const QDate& data) {
  static const char* const Nomes[] = {"SEG", "TER", "QUA", "QUI", "SEX", "SAB", "DOM"};
  const int d = data.dayOfWeek();
  return d >= 1 && d <= 7 ? QString::fromLatin1(Nomes[d - 1]) : QString();
}

QString RetornaNomeMes(int mes, const QDate& data) {
  static const char* const Nomes[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                      "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
  if (mes == 0) mes = data.month();
  return mes >= 1 && mes <= 12 ? QString::fromUtf8(Nomes[mes - 1]) : QString();
}

QDate DiaNoMesmoMes(const QDate& data, int dia) {
  if (data.month() == 2 && dia > 28) dia = QDate::isLeapYear(data.year()) ? 29 : 28;
  return QDate(data.year(), data.month(), dia);
}
