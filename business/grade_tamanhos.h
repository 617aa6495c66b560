#pragma once
// Size grids of a clothing business: documents list one line per variant,
// printouts one line per reference (colour, price) with one quantity column
// per size.  Grids are string grids (QTableWidget): the header holds the
// column titles, data rows start at row 0.
#include <QStringList>
#include <vector>

#include "business/grade_celulas.h"
#include "foundation/decimal.h"

class QTableWidget;

// Turns the item lines of Origem into the size grid in Destino (which may be
// the same grid).  The column numbers say where, in Origem and at the same
// place in Destino, the reference, colour, size, quantity, unit value, a
// second value, the value total and a second total are; ColunasFixas leading
// columns are copied, the size columns (table tamanho in ord order, then
// sizes tamanho lacks) follow them.  ColValor and ColValor2 are absent when
// negative, ColTotal2 when -1.  Lines of one reference, colour and values
// add up; an item whose description (column 4) has a second line keeps a
// line of its own.  The title of column 0 ends holding the number (from 1)
// of the last Origem row read.  Unused sizes and trailing empty rows go.
void GerarGradeTamanhos(const QTableWidget* Origem, QTableWidget* Destino, bool ContinuarBusca, int ColReferencia,
                        int ColCor, int ColunasFixas, int ColTamanho, int ColQuantidade, int ColValor, int ColValor2,
                        int ColTotal, int ColTotal2);

// The same over plain tables (titles and rows of texts), so that a long
// listing never becomes widgets; the string-grid version runs this one.
void GerarGradeTamanhos(const CopiaGrade& Origem, CopiaGrade& Destino, bool ContinuarBusca, int ColReferencia,
                        int ColCor, int ColunasFixas, int ColTamanho, int ColQuantidade, int ColValor, int ColValor2,
                        int ColTotal, int ColTotal2);

// The same for a document that shows each unit value rounded (for print)
// while it charges the quantity times the whole value: Valores[i] is the
// whole unit value of Origem's row i, Valores2[i] its whole second value
// (an empty list leaves the column as Origem has it).  The totals multiply
// the whole values; the value columns of Destino then show the texts
// Origem shows, so a line total is what the document charges for it.
void GerarGradeTamanhosValoresInteiros(const CopiaGrade& Origem, const std::vector<Decimal>& Valores,
                                       const std::vector<Decimal>& Valores2, CopiaGrade& Destino, bool ContinuarBusca,
                                       int ColReferencia, int ColCor, int ColunasFixas, int ColTamanho,
                                       int ColQuantidade, int ColValor, int ColValor2, int ColTotal, int ColTotal2);
void GerarGradeTamanhosValoresInteiros(const QTableWidget* Origem, const std::vector<Decimal>& Valores,
                                       const std::vector<Decimal>& Valores2, QTableWidget* Destino,
                                       bool ContinuarBusca, int ColReferencia, int ColCor, int ColunasFixas,
                                       int ColTamanho, int ColQuantidade, int ColValor, int ColValor2, int ColTotal,
                                       int ColTotal2);

// The registered sizes (table tamanho) in their print order: the first size
// columns of every size grid.
QStringList TamanhosCadastrados();

// A cross table: Origem's last two columns are a column key and a value, the
// columns before them the row key.  Destino gets one row per row key, one
// column per column key (titled with it) after the row-key columns (whose
// titles stay empty), and the value of the last Origem row of each pair.
void GerarGradeCruzada(const QTableWidget* Origem, QTableWidget* Destino);
