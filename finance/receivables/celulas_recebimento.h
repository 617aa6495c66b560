#pragma once
// Cell editing of the receipt forms' grids: edit masks per column, the field
// aid (F3) of a cell through a hidden edit named for its column, the arrows
// that leave a cell being edited, and the colours of the typed columns.
#include <QMap>
#include <QString>

class QLineEdit;
class QTableWidget;
class QWidget;

// Editors of the given columns get these input masks (Qt's syntax); with
// cursorNoInicio the caret of a masked editor starts at its first character.
void MascararColunasRec(QTableWidget* g, const QMap<int, QString>& mascaras, bool cursorNoInicio = false);

// The column's aid: the hidden edit `auxiliar` holds the cell's text while
// AbrirAuxiliarCampo works on it; a changed result is written back to the
// cell, so the grid's edit handler hears it.  False when foco is not in g.
bool AuxiliarCelulaRec(QTableWidget* g, QWidget* foco, QLineEdit* auxiliar);

// Left or right (tecla) while a cell of g is being edited: the edit ends
// and the cursor moves one column.  False when no cell of g is edited.
bool SetaCelulaRec(QTableWidget* g, QWidget* foco, int tecla);

// The typed columns in the window colour, the others in the button face;
// `travadas` are shown as not typed.
void PintarColunasRec(QTableWidget* g, const QList<int>& digitadas, const QList<int>& travadas = {});
