#pragma once
// A list cell drawn by the style (background, selection, focus) without its
// text, which the subclass lays out itself (columns of one text line), in
// the pen of the cell's state.
#include <QStyledItemDelegate>

class DelegadoTextoProprio : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const final;

protected:
  // o: the cell's option with its text cleared; texto: the text it held;
  // area: where the style puts a cell's text.
  virtual void PintarTexto(QPainter& pintor, const QStyleOptionViewItem& o, const QString& texto,
                           const QRect& area) const = 0;
};
