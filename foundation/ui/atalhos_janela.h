#pragma once
// A window's own accelerators win over the main menu's while it is active.
//
// A form inside the main window shares that window with the main menu bar,
// so an Alt+letter that both use ("&Fechar" of a register, "&Financeiro" of
// the main menu) would be ambiguous and the main menu would take it.  The
// filter installed here takes such a key first when the focus is inside an
// MDI sub-window that has an accelerator of its own for it: an entry of the
// form's menu bar (its popup opens, or the entry runs), a button (focused
// and pressed), a label's buddy (focused) or a tab (shown).  A key the
// sub-window does not use goes on to the main menu as before.
class QKeyEvent;
class QWidget;

void InstalarAtalhosDaJanela();
// What the key does in the sub-window that holds foco; false when the
// sub-window has no accelerator of its own for it (nothing done).
bool AcionarAtalhoDaJanela(QWidget* foco, const QKeyEvent& tecla, bool executar);
