#pragma once
// What a row of the main menu does when clicked, and whether it can.
class QAction;
class QMainWindow;
class QString;
struct ItemMenuPrincipal;

// The form class the row opens: the twin when its configuration key is "1"
// and the twin is registered, else the base form.
QString ClasseDoItem(const ItemMenuPrincipal& item);

// True when what the row opens exists: its form is registered, or its
// command is one this program has (and the form the command needs is).
bool ItemDisponivel(const ItemMenuPrincipal& item);

// The form class a command row needs and opens; empty for any other row
// and for a command that opens none.
QString FormularioDoComando(const ItemMenuPrincipal& item);

// The click: gate, access check, form creation, fields, showing.
void ExecutarItemMenu(const ItemMenuPrincipal& item, QAction& acao, QMainWindow& janela);

// The cash-export gate: false (after "Não pode abrir!") when the start-up
// found sales of earlier days not yet exported and the user may not work
// without exporting them.
bool MovimentaCaixa();
void DefinirMovimentaCaixa(bool pode);
