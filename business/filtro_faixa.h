#pragma once
// The filter boxes of reports: a list of codes and ranges typed by the user
// ("100 ATE 200 , 203 , 300 ATE 400") turned into an SQL condition on one
// column, which the report splices into its where clause.
#include <QString>

// Coluna is a column or an expression written by the program (never typed
// by a user); every value typed goes in as a literal escaped by the
// connection.  The result is "(" ... ")" with the comparisons joined by
// " Or ", or empty when there is nothing to filter, a range is reversed
// (bounds compared as text) or anything fails.  Only capital "ATE" makes a
// range; a last range with an empty bound is dropped.
QString MontarFiltroFaixa(const QString& Coluna, const QString& Texto);

// The hint of a box that takes such a list.  The box hands its text over
// upper-cased, so that the " ate " the hint shows makes a range.
QString DicaFiltroFaixa();
