#pragma once
// The filter of the home panels of instalments due (payables and
// receivables): the item chosen in the panel's box gives a condition on the
// due date of the instalments (datven) and on the good-for date of the
// cheques (datpre), which goes into the panel's query at the marker
// "/*w*/".  The condition is made here from the item and dates only, never
// from text a person typed.
#include <QDate>
#include <QString>
#include <QStringList>

// The box's items, in this order.
enum FiltroVencimento { fvTodas, fvVencidas, fvVenceHoje, fvVenceAmanha, fvAte };
QStringList ItensFiltroVencimento();

// "and <campo> < 'dd/mm/yyyy'" and the like; empty for "Todas" and for no
// item chosen (-1 or out of range).
QString CondicaoVencimento(int item, const QString& campo, const QDate& hoje, const QDate& ate);

// The date kept for "Até": the text when it is a valid date, else today.
QDate DataAte(const QString& texto, const QDate& hoje);

// The item caption "Até " + date.
QString LegendaAte(const QDate& data);

// sql with its first "/*w*/" replaced by condicao (sql unchanged without
// the marker).
QString InserirCondicao(const QString& sql, const QString& condicao);
