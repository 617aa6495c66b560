#pragma once
// The register a lookup asked the main window to open.
//
// "Cadastro"/"Inserir" of a lookup write the register's abbreviation into
// Pg.gAbrirQuem; the main window's one-second tick opens it once
// (Pg.gTentouAbrir) by running the main-menu row that opens that register
// (menu_principal_itens.h), so the register gets what that row gives it
// (its access check, fields such as the product register's MerIns "M",
// the caption); anything else opens the table menu's entry
// "mi" + abbreviation when the main window has one ("CID" is "CIDADE").
// The same table answers the lookup's question of which register (and so
// which permission key) stands behind a name.
#include <QString>

class QAction;
class QMainWindow;
struct ItemMenuPrincipal;

// The main-menu row that opens the register of an abbreviation ("MER" ->
// "&Cadastros|Produtos"), without regard to case; nullptr for one that is
// not in the table.
const ItemMenuPrincipal* ItemCadastroPedido(const QString& abreviacao);
// The table menu entry of an abbreviation in the main window, or nullptr.
QAction* EntradaTabelaPedida(QMainWindow& janela, const QString& abreviacao);

// The tick's step: acts on Pg.gAbrirQuem once.
void AbrirCadastroPedido(QMainWindow& janela);
// Installs the lookup's answer (cadastro_pesquisa.h): the permission key of
// the register that opens for a name, empty when none is built.
void InstalarCadastroDaPesquisa(QMainWindow& janela);
