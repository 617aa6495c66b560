#pragma once
// How the branch stock grid is drawn: the "Total" column and the totals
// row on yellow, the size cells on the window colour, and, once read, the
// sold quantity of each cell in blue and the quantity in production over
// each size title.
#include <QHeaderView>
#include <QStyledItemDelegate>

class TmovEstFil;

class PinturaEstoqueFiliais : public QStyledItemDelegate {
public:
  PinturaEstoqueFiliais(const TmovEstFil& form, QObject* pai) : QStyledItemDelegate(pai), form_(form) {}
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

private:
  const TmovEstFil& form_;
};

class CabecalhoEstoqueFiliais : public QHeaderView {
public:
  CabecalhoEstoqueFiliais(const TmovEstFil& form, QWidget* pai);

protected:
  void paintSection(QPainter* pintor, const QRect& area, int secao) const override;

private:
  const TmovEstFil& form_;
};
