#pragma once
// The check picture of a grid's mark column: a Boolean field (by default
// "Sel", any case) shown as a ticked or empty box 3 pixels from the left and
// 2 from the top of its cell, instead of its text.  The cell's background
// (the current row's colour, the selection) is painted as for any cell.
// Other columns are painted as usual.
#include <QStyledItemDelegate>
#include <optional>

class QPainter;
class TDBGrid;

// The box itself, in the grid's style; shared by every grid that ticks rows.
void PintarCaixaMarca(QPainter* pintor, const QRect& celula, bool marcada, const QWidget* grade);

class PinturaColunaMarca : public QStyledItemDelegate {
  Q_OBJECT
public:
  explicit PinturaColunaMarca(TDBGrid* grade, const QString& campo = QStringLiteral("Sel"));
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

  // The mark a cell shows (its row's field, read without moving the data
  // set); nothing when the cell is not in the mark column or has no row.
  std::optional<bool> MarcaDaCelula(const QModelIndex& indice) const;

private:
  TDBGrid* grade_;
  QString campo_;
};

// Installs the check picture on the grid's mark column and gives it back.
PinturaColunaMarca* MostrarMarcasComoCaixas(TDBGrid& grade, const QString& campo = QStringLiteral("Sel"));
