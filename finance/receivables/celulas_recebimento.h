#pragma once
// Cell editing of the receipt forms' grids: edit masks per column, the arrows
// that leave a cell being edited, and the colours of the typed columns.
#include <QMap>
#include <QString>

class QLineEdit;
class QTableWidget;
class QWidget;

// Editors of the given columns get these input masks (Qt's syntax); with
// cursorNoInicio the caret of a masked editor starts at its first character.
void MascararColunasRec(QTableWidget* g, const QMap<int, QString>& mascaras, bool cursorNoInicio = false);

// Left or right (tecla) while a cell of g is being edited: the edit ends
// and the cursor moves one column.  False when no cell of g is edited.
bool SetaCelulaRec(QTableWidget* g, QWidget* foco, int tecla);

// The typed columns in the window colour, the others in the button face;
// `travadas` are shown as not typed.
void PintarColunasRec(QTableWidget* g, const QList<int>& digitadas, const QList<int>& travadas = {});
