#pragma once
// The keys of the product register's small grids (sizes, colours): a
// letter or digit on an empty grid starts a row; Enter on the last column
// appends a row (on a read-only grid it moves to the next control); Enter
// on the first two columns moves to the next column, unless the row is a
// new one whose first column is empty: that row is cancelled and the focus
// moves on, as it is when such a row is left.
class QWidget;
class TDBGrid;

// Letters and leaving the grid.
void InstalarTeclasGradeVariantes(TDBGrid* grade);
// Enter: the form's key handler hands it over first, since Enter otherwise
// moves to the next control.  True when the focus (`ativo`) was in the
// grid or its cell editor and the grid's rule ran.
bool EnterGradeVariantes(TDBGrid* grade, QWidget* ativo);
