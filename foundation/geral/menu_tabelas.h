#pragma once
// The table menu: one entry of the main menu per table of the dictionary's
// "tabelas" section whose value carries a menu path after its caption
// ("Caption|path").  The path is a "," list: the first item is the index of
// a top-level entry of the bar, or the name of a menu of the main window;
// the items after it but the last are indices of sub-entries; the last one
// is the position of the new entry in the entry reached ("1000", or beyond
// the end, appends).  A path of one item appends; under a named menu the
// entry is always appended.  A path that leads nowhere (a name not found,
// an index out of range, an entry without sub-entries) adds nothing.
#include <QString>
#include <vector>

class QMenuBar;
class QWidget;

// One table of the dictionary that has a menu entry: its name, the entry's
// caption and the menu path, in the order of the "tabelas" section.
struct TabelaDoMenu {
  QString tabela;
  QString legenda;
  QString caminho;
};
std::vector<TabelaDoMenu> TabelasDoMenu();

// Each entry is named "mi" + table and opens AbrirTabelaGenerica.
void CriarMenuTabelas(QMenuBar& menu, QWidget& janelaPrincipal);
