#pragma once
// What the report forms share: the query rebuilt from its design text at
// every run, and the page header of their direct text output.
#include <QList>
#include <QString>
#include <QStringList>

#include "foundation/decimal.h"

class tRelSof1;

// The design text with the conditions and the order put in: the conditions
// (each beginning with "and ") replace the first "/*w*/" as a where clause
// whose first condition loses its "and"; the order clause (an order
// chooser's OrdemSql, or the report's fixed order) replaces the first
// "/*o*/".  Without conditions or order the marker goes away.
QString MontarSqlRelatorio(const QString& desenho, const QStringList& condicoes, const QString& ordem = {});

struct ColunaRelatorio {
  int coluna;
  QString titulo;
};

// The page header of a text report of 80 or 132 columns: the program, the
// date and time, the company and branch, the title with the page number, a
// rule, one line per filter in use, a double rule, the column headings and
// a rule.  Leaves the engine on the last rule's line.
void ImprimirCabecalhoRelatorio(tRelSof1& r, const QString& titulo, int largura, const QStringList& filtros,
                                const QList<ColunaRelatorio>& colunas);

// "%w.2f" of a money value with the workstation's decimal separator, right
// aligned to largura (the reports' money columns).
QString FormatarValorRelatorio(const Decimal& valor, int largura);

