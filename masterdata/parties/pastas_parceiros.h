#pragma once
// The installation's own tab sheets and dictionary fields on a party
// register (customers, suppliers, sellers).  The designed record panel
// becomes the box of the first sheet ("sbDad2"); the sheets of
// \ini\telas.ini ("<form>.layout.Pastas") follow it, each with its box
// "sb"+key, and the fields the dictionary declares beyond the designed ones
// get their editors (below the designed ones, or where the saved layout
// puts them).  Without sheets the box fills the panel alone.
class QFrame;
class QMenu;
class QScrollArea;
class QTabWidget;
class TDataSource;
class TForm;

struct PastasParceiro {
  QTabWidget* pgDad = nullptr;   // the sheets; hidden when the installation declares none
  QScrollArea* sbDad2 = nullptr; // the designed controls
  QMenu* pm = nullptr;           // the layout editor's entries
};

// Opens the source's table first: the dictionary fields are its columns.
PastasParceiro MontarPastasParceiro(TForm& form, TDataSource& fonte, QFrame& pDad, QMenu* exibir);

// The tab sequence by position on the designed box and on the user sheets
// "sb2" to "sb9".
void OrdenarTabulacaoPastas(TForm& form, const PastasParceiro& pastas);
