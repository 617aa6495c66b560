#pragma once
// Reading and checking the dates and times that users type ("dd/mm/yyyy",
// "hh:mm[:ss]").  Two-digit years read 00-89 as 2000-2089 and 90-99 as
// 1990-1999; "dd/mm" alone is a date of the current year.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// Raise EConvertError on a text that is not a date.
QDate ConverterData(const QString& texto);
// The date as "dd/mm/yyyy"; with aspas 1 wrapped in single quotes for SQL.
QString FormatarDataSql(const QString& texto, int aspas);

bool ValidarData(const QString& texto);
bool ValidarHora(const QString& texto);
bool ValidarDataHora(const QString& texto);

// The strict readings under the routines above; false instead of raising.
bool LerData(const QString& texto, QDate& data);
bool LerHora(const QString& texto, QTime& hora);
bool LerDataHora(const QString& texto, QDateTime& dataHora);
