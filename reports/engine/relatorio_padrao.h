#pragma once
// What the report forms share: the query rebuilt from its design text at
// every run, and the page header of their direct text output.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

#include "foundation/decimal.h"

class Consulta;
class QObject;
class TDataSet;
class tRelSof1;

// The design text with the conditions and the order put in: the conditions
// (each beginning with "and ") replace every "/*w*/" (or go at the end of a
// text without it) as a where clause whose first condition loses its
// "and"; the order clause (an order
// chooser's OrdemSql, or the report's fixed order) replaces the first
// "/*o*/".  Without conditions or order the marker goes away.
QString MontarSqlRelatorio(const QString& desenho, const QStringList& condicoes, const QString& ordem = {});

// The report's query: created on the form, opened only by the report's own
// button (never by the form's preparation); AbrirConsultaRelatorio puts the
// built text and its bound values in and opens it on the program's
// connection.  A report with several queries names each one and may give
// its fixed text at once.
Consulta* CriarConsultaRelatorio(QObject* dono, const QString& nome = QStringLiteral("q"),
                                 const QStringList& sql = {});
void AbrirConsultaRelatorio(Consulta* q, const QString& sql, const QVariantMap& parametros = {});

// The rows of q, each printed by linha; after a row, when the page is full
// and rows remain, the page is ejected and cabecalho prints the header again.
void ImprimirLinhasRelatorio(tRelSof1& r, TDataSet& q, const std::function<void()>& linha,
                             const std::function<void()>& cabecalho);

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

