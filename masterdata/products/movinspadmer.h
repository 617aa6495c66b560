#pragma once
// TmovInsPadMer: a tick list of the rows of a code table (colours by
// default; the price tables for the price-table tab), one item per row:
// its `cod`, a tab, and the value of the name column `campo`, drawn in two
// columns.  The caller sets `tabela` and `campo`, shows it modally and, on
// OK, takes the codes of the ticked items.
#include <QStringList>

#include "foundation/ui/form.h"

class QListWidget;
class QPushButton;

class TmovInsPadMer : public TForm {
  Q_OBJECT
public:
  explicit TmovInsPadMer(QWidget* dono = nullptr);

  QString tabela = QStringLiteral("padmer");
  QString campo = QStringLiteral("padmer");   // also the listing order

  QListWidget* clPadMer;
  QPushButton* bTod;
  QPushButton* bNen;
  QPushButton* bInv;
  QPushButton* bOk;
  QPushButton* bCan;

  // Fills the list from the table (the show does it); the table and the
  // column must be declared in the data dictionary, else tMeuErro.
  void Listar();
  // The text before the first tab of every ticked item.
  QStringList CodigosMarcados() const;
};
