#pragma once
// Texts on screen that read as the program's own names instead of words:
// a grid heading written as a field name ("VlrBruto"), a hint that shows
// the "|" between its short and its long part.
#include <QString>
#include <QStringList>

class QTableView;
class QWidget;

// One word whose small letters run into capitals ("QtdPen",
// "NumMaxItePedSai", "VlrVenda").
bool PareceNomeDeCampo(const QString& texto);

// The shown column headings of the grid that read as field names.
QStringList TitulosComNomeDeCampo(const QTableView& grade);

// The controls of the window (itself included, shown or not) whose tooltip
// shows a "|", as "name: tooltip".
QStringList DicasComBarra(const QWidget& janela);
