#pragma once
// Group breaks, subtotals and grand totals of text reports, printed through
// the report's direct text printing.
//
// The report keeps:
// - the break list: one line per level, outermost first, "field=value" with
//   the display text of the field's last value (start it as "field=");
// - the totals: one list per total column, each with one tSubTotRel per
//   break level in the break list's order (totais[coluna][nivel]);
// - per total column its field name, its format ("%12.2n") and its print
//   column.
// Per data row: ImprimirSubTotais, AtualizarQuebras, the row's own lines;
// after the last row (the data set at its end) ImprimirSubTotais once more,
// then ImprimirTotalGeral.
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

#include "foundation/decimal.h"

class ImpressaoDireta;
class TDataSet;

class tSubTotRel {
public:
  Decimal sub;   // since the level's last break
  Decimal tot;   // since the start of the report
  int con = 0;   // rows since the level's last break
};

using TotaisRel = std::vector<std::vector<tSubTotRel>>;

// Prints the new value of each level whose field changed (two lines below,
// underlined with "-", indented 5 columns per level) and adds the row's
// total fields to every level.
void AtualizarQuebras(ImpressaoDireta& imp, QStringList& quebras, TotaisRel& totais, TDataSet& ds,
                      const QStringList& camposTotais);
// Adds the given values, one per total column, to every level.  Money goes
// through the Decimal form: a float keeps no cents above 100,000.
void SomarSubTotais(const QStringList& quebras, TotaisRel& totais, const std::vector<float>& valores);
void SomarSubTotais(const QStringList& quebras, TotaisRel& totais, const std::vector<Decimal>& valores);
// A braced list of floats keeps meaning the float form.
inline void SomarSubTotais(const QStringList& quebras, TotaisRel& totais, std::initializer_list<float> valores) {
  SomarSubTotais(quebras, totais, std::vector<float>(valores));
}
// Prints "Sub-Total : " of each level (innermost first) whose value changed,
// or of every level once the data set is at its end, and clears it.
void ImprimirSubTotais(ImpressaoDireta& imp, const QStringList& quebras, TotaisRel& totais, TDataSet& ds,
                       const QStringList& formatos, const std::vector<int>& colunas);
void ImprimirTotalGeral(ImpressaoDireta& imp, const TotaisRel& totais, const QStringList& formatos,
                        const std::vector<int>& colunas);
