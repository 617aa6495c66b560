#pragma once
// How the item grids of the document forms draw their product column: the
// product's name, then "\r" and the item's free description, whose lines
// are separated by "\r\n".  The name sits 2 pixels from the cell's corner;
// each description line below it, from one row height down, in 8-point
// type, 10 pixels in, one default row height apart (or, for the sales
// order, one line of the small type apart); the row is as high as one
// default row per line plus its own.
#include <QStringList>
#include <QStyledItemDelegate>

class QTableWidget;

// The description lines of a product cell (none without "\r").
QStringList LinhasDescricaoItem(const QString& texto);

class DelegadoDescricaoItem : public QStyledItemDelegate {
public:
  enum class Passo { AlturaLinha, AlturaFonte };
  explicit DelegadoDescricaoItem(QTableWidget* grade, Passo passo = Passo::AlturaLinha);
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

private:
  QTableWidget* grade_;
  Passo passo_;
};

// Draws column `coluna` of grade with the delegate and keeps each row's
// height in step with its description.
void DesenharDescricaoItens(QTableWidget* grade, int coluna,
                            DelegadoDescricaoItem::Passo passo = DelegadoDescricaoItem::Passo::AlturaLinha);
// The row's height for its description lines.
void AjustarAlturaDescricaoItem(QTableWidget* grade, int linha, int coluna);
