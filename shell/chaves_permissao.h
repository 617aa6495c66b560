#pragma once
// The permission keys the program checks, as the catalogue `cadastro` is
// seeded with them.  Each line is "area|key|caption|default" (area: the group
// of the user register; default "0", "1" or empty).  The lists by module:
// the finance list always, the sales list with the Vendas switch, the
// production list with Producao and the invoicing list with NotaFiscal.
// Keys the program checks outside those lists (the hotel keys, keys of menu
// commands, the keys of the registered forms and of the generic registers)
// follow them with the default "1", so that an administrator sees them and
// may deny them; a key a module list gives keeps that list's line.  A
// form's key is named as the main menu names the form, through the
// dispatcher, modally or through a command ("Vendas" for CadPedSai; an
// item in a submenu followed by the submenus below its area, "Banco -
// Outros Cadastros (Tipos)"; the names of every item that opens it, joined
// by " / "), under
// the area the menu shows it in (the list's own where the menu passes
// through a submenu of that caption, "Relatórios"); a key with a text of
// its own (a form no menu item opens) by that text; a key a menu command
// checks by that command's item; a right
// ("Form.Right") by its own text where the program has one ("Alterar Compra
// com Data Antiga"), the generic ones and those several forms share by their
// word ("Alterar", "Visualizar Grade"), any other by its form's caption and
// its word; every other key by its own text.
#include <QList>
#include <QString>
#include <QStringList>

struct ChavePermissao {
  QString area;
  QString chave;
  QString legenda;
  QString padrao;   // "0", "1" or empty
};

// "area|key|caption|default" split; missing items are empty.  A default of
// two characters ("'1") counts as its second character.
ChavePermissao LerLinhaPermissao(const QString& linha);

// The lines to seed for the installation in use (RegCli.Cadastro[EmpresaAtual]),
// in order: the module lists, then the keys outside them.
QStringList LinhasPermissao();

// The keys the program checks outside the module lists: fixed ones, the
// key of every registered form (its class name without the first letter)
// and the keys of the generic registers the menu opens (the dictionary's
// menu tables, as \ini\tabelas.ini holds them now, and the designed rows).
QStringList LinhasPermissaoAdicionais();

// The caption the user register shows a form's key by: the menu item that
// opens the form, whole (the catalogue keeps it cut to its column); the key
// itself when no item opens it.
QString LegendaDaChavePermissao(const QString& chave);

// The key's caption is the menu's (a form a menu item opens, named by that
// item): every start writes it again over what the catalogue holds, so an
// installation an older start seeded reads the menu's names too.
bool LegendaDoMenu(const QString& chave);

// Where a menu item shows a form: its top menu (the module list's area where
// the item's path passes through it, "Relatórios") and its caption, followed
// by the submenus between the area and it.
struct LugarNoMenu {
  QString area;
  QString nome;
  bool operator==(const LugarNoMenu&) const = default;
};
// One place per menu item that opens the form of the key (the visible items,
// else the items hidden in the design), in the menu's order; none for a key
// no item opens.  The rights tree has a row at each.
QList<LugarNoMenu> LugaresNoMenu(const QString& chave);
