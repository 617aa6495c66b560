#pragma once
// TmovInsCodBar: the barcodes of a reference, one per colour and size.
// Row 0 holds the size codes from column 2 on; each further row a colour's
// code and name and, under each size, the barcode of that variant: its
// first extra barcode (`MerCodBar`), or, with the installation option
// CodEanProprio, its own EAN (`mercador.CodEan`).  Every close writes what
// changed, cell by cell, each cell under a savepoint of one transaction: a
// code typed into a cell that showed another replaces it (refused when
// another row already has the new code), a code of another variant moves
// to this one, a new code is inserted, an emptied cell deletes the
// variant's first extra barcode.  The refused cells are told after the
// others are written.
#include <QList>
#include <QPair>
#include <QStringList>
#include <vector>

#include "foundation/ui/form.h"

class QTableWidget;

class TmovInsCodBar : public TForm {
  Q_OBJECT
public:
  explicit TmovInsCodBar(QWidget* dono = nullptr);

  // Set by the caller before the show: the reference, its colours (code,
  // name) and its sizes, in the order the grid shows them.
  QString vCodBar;
  QList<QPair<QString, QString>> vCores;
  QStringList vTamanhos;

  QTableWidget* sg;

  void Preencher();       // the show does it
  void GravarCodigos();   // the close does it

private:
  int Variante(int linha, int coluna) const;   // its `mercador.cod`, 0 when none
  QString CodigoDaVariante(int codMer) const;
  // One cell; false when its code belongs to another row already.
  bool GravarCelula(int codMer, const QString& original, const QString& codigo);

  bool eanProprio_ = false;
  std::vector<QStringList> sgOri;   // the cells as they were shown
  std::vector<std::vector<int>> variantes_;
};
