#pragma once
// The handlers every report form shares: any change of a filter empties
// the result grids (so stale rows never stay beside changed filters) and
// the space key on a result grid toggles the mark ">" of the current row.
#include <QList>

class QTableWidget;
class TForm;

// Wires the form's filter controls (edits, check boxes, combos, radio
// groups, outside the grids) and the grids.
void LigarQuadroRelatorio(TForm& form, const QList<QTableWidget*>& grades);

// Every row but the titles' removed.
void LimparGradeRelatorio(QTableWidget* grade);

// The titles of a result grid whose first row holds the printout's headings
// (the printout reads them there, abbreviated as printed): that row is
// hidden and the grid's own header shows the words a user reads, column by
// column.
void TitularGradeImpressa(QTableWidget* grade, const QList<QString>& titulos);
