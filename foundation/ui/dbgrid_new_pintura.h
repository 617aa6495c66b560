#pragma once
// How tDbGridNew paints its cells: the current row on a light blue
// background (except the selected cell while the grid has the focus), the
// text one pixel further right, and in the tick column a check box drawn
// at 3, 2 inside the cell instead of the text.
#include <QStyledItemDelegate>

class tDbGridNew;

class PinturaGradeMarcas : public QStyledItemDelegate {
  Q_OBJECT
public:
  explicit PinturaGradeMarcas(tDbGridNew* grade);
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

  static const QColor& CorLinhaAtual();

private:
  tDbGridNew* grade_;
};
