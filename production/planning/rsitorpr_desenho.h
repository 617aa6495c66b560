#pragma once
// How the tracking board is drawn: the current row on a light blue, and
// every operation cell as a picture of its state (not started, not part of
// the product's sheet, finished, producing with its number, in error,
// late); the delivered mark reads "Sim" or "Não".
#include <QPixmap>
#include <QStyledItemDelegate>

class TrelSitOrdPro;

// A picture of resources/figuras with its white made transparent.
QPixmap FiguraSituacao(const char* nome);
// The marker over the current column of the quantity grid.
QPixmap FiguraTriangulo();

class DesenhoQuadroSituacao : public QStyledItemDelegate {
public:
  DesenhoQuadroSituacao(const TrelSitOrdPro& form, QObject* pai);
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

protected:
  void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override;

private:
  void DesenharOperacao(QPainter* pintor, const QRect& area, int recNo, int codOpePro, const QString& texto) const;

  const TrelSitOrdPro& form_;
  QPixmap naoIniciada_, foraDaComposicao_, concluida_, produzindo_, erro_, atraso_;
};
