#pragma once
// Parts and names of dates.
#include <QDate>
#include <QString>

int RetornaDia(const QDate& data);
int RetornaMes(const QDate& data);
int RetornaAno(const QDate& data);
// Days of the date's month; with anterior 1 of the month before it.
int DiasDoMes(int anterior, const QDate& data);
// The date's month on another day; a day past February's last becomes its
// last (29 in leap years).  Other months keep the day as given.
QDate DiaNoMesmoMes(const QDate& data, int dia);
// "DOM", "SEG", "TER", "QUA", "QUI", "SEX" or "SAB".
QString RetornaDiaSemana(const QDate& data);
// "janeiro" .. "dezembro" for mes 1-12; mes 0 names the date's month; any
// other number gives an empty text.
QString RetornaNomeMes(int mes, const QDate& data);
