#pragma once
// Opens the generic register (tcadGen) on the table a menu entry stands
// for: the entry's name without its leading "mi" (an entry named otherwise
// names its table by its whole name).  The right "cad" + table is checked
// first (the refusal is told).  The form is modal, and freed when it closes,
// while the generic lookup is open or when there is no MDI area; otherwise
// it opens as an MDI child.
#include <QString>

class QAction;
class TForm;

// The right that opens the generic register of a table: "cad" + table.
QString ChaveTabelaGenerica(const QString& tabela);

// The form opened (nullptr when refused; a modal form is already freed).
TForm* AbrirTabelaGenerica(QAction* entrada);
