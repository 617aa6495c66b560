#pragma once
// The exchange file between branches (saida.txt, the registration and
// movement files, the "tabela.txt" files of the product register and the
// purchase entry): one row a line, Windows-1252, lines ended by CR LF.
//
//   TABLE=col=value<TAB>col=value<TAB>...<TAB>
//
// Values are the column's display text: dates dd/mm/yyyy, date-times
// dd/mm/yyyy hh:mm:ss, numbers with a decimal comma and no trailing zeros,
// booleans True/False, NULL empty.  Inside a value each CR is written as the
// character 1 and each LF is dropped; the reader turns the character 1
// back into CR LF.  The format has no escaping, so the writer puts a blank
// in place of a TAB (a TAB would split the value on reading).  An "=" in a
// value is kept: an item splits at its first "=".
//
// A customer's city travels by its IBGE code: in place of codcid the writer
// puts CODIBG=<CodIbg of that city>, and the reader stores the local city
// with that code.  Pure format code: no database.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <utility>
#include <vector>

#include "foundation/db/dataset.h"
#include "foundation/db/valor.h"

using ItemIntercambio = std::pair<QString, QString>;  // column, text

struct LinhaIntercambio {
  QString tabela;                      // as written in the line, upper-cased by the reader
  std::vector<ItemIntercambio> itens;  // in line order, empty items skipped
};

// The display text of a value in the server's text form.
QString TextoIntercambio(TFieldType tipo, const Valor& valor);

// A value's text as it stands in the line: CR as char 1, LF dropped, TAB
// as a blank.
QString ValorNaLinhaIntercambio(const QString& texto);

// One line, CR LF included, in Windows-1252 (a character the code page
// lacks becomes "?").
QByteArray EscreverLinhaIntercambio(const QString& tabela, const std::vector<ItemIntercambio>& itens);

// A row's items: each column with its display text, except that for the
// customer table the column codcid becomes CODIBG with the city's IBGE
// code from cidades (local code -> CodIbg; a city not listed: empty).
std::vector<ItemIntercambio> ItensDaLinha(const QString& tabela, const std::vector<QString>& colunas,
                                          const std::vector<TFieldType>& tipos, const Linha& valores,
                                          const QHash<QString, QString>* cidades);

// Reads one line (without its CR LF; a trailing CR is dropped): the table
// upper-cased, the items split at TABs and each at its first "=".  A line
// without "=" gives an empty table.
LinhaIntercambio LerLinhaIntercambio(const QByteArray& linha);

// Turns a display text back into the server's text form for a column of
// this type: dates and date-times to ISO, a decimal comma to a point,
// True/False to true/false; an empty text is NULL except for text columns
// (an empty text).  nullopt in ok = false when the text does not read as
// the type.
Valor ValorDoTextoIntercambio(TFieldType tipo, const QString& texto, bool& ok);
