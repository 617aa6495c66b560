#pragma once
// The main window's menu bar "MainMenu1", built from the table of
// menu_principal_itens.h.
//
// Every row becomes a named component (QMenu for a submenu, QAction for a
// command) that remembers its row in the property "ItemMenu".  An item
// whose form is not registered (or whose command has nothing to run) is
// hidden by FiltrarItensSemFormulario, and a submenu left without a visible
// entry with it; a later run shows them again once the form exists, unless
// something else (the design, the module table, \ini\Vcl.Menus.ini) hid
// them.  The filter runs when the bar is built, after OcultarMenus, and each
// time a menu is about to open.
class QAction;
class QMainWindow;
class QMenuBar;
class QObject;
struct ItemMenuPrincipal;

// Builds the bar on the window (replacing its menu bar) and filters it.  A
// row without a component name gets its caption's plain letters and digits
// and the first free number ("Clientes1"); the row of a component is its
// property "ItemMenu" (index into ItensMenuPrincipal()).
QMenuBar* CriarMenuPrincipal(QMainWindow& janela);

// The window's bar "MainMenu1" (a direct child); nullptr when it has none.
QMenuBar* BarraMenuPrincipal(QMainWindow& janela);

// The command the bar of the window made from the row; nullptr when there
// is none (no bar, or the row is a submenu or a separator).
QAction* AcaoDaLinha(QMainWindow& janela, const ItemMenuPrincipal& item);

void FiltrarItensSemFormulario(QMenuBar& menu);

// Shows or hides the item (a QMenu or QAction of the bar) for a reason of
// its own, such as the installation's modules: the filter then never shows
// it again by itself, but still hides it while its form does not exist.
void DefinirItemVisivel(QObject& componente, bool visivel);

// Applies PastaSistema\ini\Vcl.Menus.ini (one caption path per line, "&"
// removed, levels joined by "|", compared without regard to case): every
// item of the bar is shown and enabled when its path is listed, hidden and
// disabled when not; no file, no change.  Then the filter runs (with or
// without the file), so nothing shows an item whose form does not exist.
void OcultarMenus(QMenuBar& menu);

// Installs the start-up hooks: the table menu into the bar, Vcl.Menus.ini.
void InstalarEtapasMenuPrincipal();
