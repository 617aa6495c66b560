#pragma once
// The document list of the production order form: one line per document
// with its tick box, drawn in columns (seller, number, customer, date,
// expected invoicing) under header labels that share the columns' widths.
#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <vector>

#include "production/orders/demand/demanda_producao.h"

class QAbstractItemView;
class QWidget;

class ModeloDocumentosDemanda : public QAbstractListModel {
  Q_OBJECT
public:
  using QAbstractListModel::QAbstractListModel;

  void Definir(std::vector<DocumentoDemanda> documentos);
  const std::vector<DocumentoDemanda>& Documentos() const { return documentos_; }
  // Tick all (true), untick all (false).
  void Marcar(bool marcado);
  void Inverter();

  // The texts of a line's columns, as drawn.
  static QStringList Colunas(const DocumentoDemanda& d);

  int rowCount(const QModelIndex& pai = {}) const override;
  QVariant data(const QModelIndex& indice, int papel) const override;
  bool setData(const QModelIndex& indice, const QVariant& valor, int papel) override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;

private:
  std::vector<DocumentoDemanda> documentos_;
};

class DelegadoDocumentosDemanda : public QStyledItemDelegate {
  Q_OBJECT
public:
  explicit DelegadoDocumentosDemanda(QAbstractItemView* lista);
  // The left edge and width of each column in pixels of the font, after
  // the tick box: each as wide as its title, its characters and the widest
  // of its texts among the documents, and a blank.
  static std::vector<std::pair<int, int>> Posicoes(const QFontMetrics& fm, const std::vector<DocumentoDemanda>& documentos);
  const std::vector<std::pair<int, int>>& Posicoes() const { return posicoes_; }
  // The columns laid out again for the documents listed.
  void Dispor(const std::vector<DocumentoDemanda>& documentos);
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

private:
  QAbstractItemView* lista_;
  std::vector<std::pair<int, int>> posicoes_;
};

// The header labels over the list, placed at the delegate's columns (made
// on the first call, moved and widened on the next).
void DisporCabecalhoDocumentos(QWidget* cabecalho, const std::vector<std::pair<int, int>>& posicoes);
