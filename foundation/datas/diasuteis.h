#pragma once
// Working days: Saturdays, Sundays and the holidays of \ini\Feriados.ini
// are not.
#include <QDate>
#include <QString>

// Working days after inicio up to and including fim (0 when fim is not after
// inicio); a day is a holiday when the file gives it a non-empty value.
int ContarDiasUteis(const QDate& inicio, const QDate& fim);
// The same text when it is a working day, else the next working day as
// "dd/mm/yyyy".  Only entries valued 1 count as holidays here.  Raises
// EConvertError on a text that is not a date.
QString ProximoDiaUtil(const QString& data);
