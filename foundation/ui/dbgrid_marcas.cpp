#include "foundation/ui/dbgrid_marcas.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionButton>

#include "foundation/db/dataset.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"

void PintarCaixaMarca(QPainter* pintor, const QRect& celula, bool marcada, const QWidget* grade) {
  QStyleOptionButton caixa;
  caixa.rect = QRect(celula.topLeft() + QPoint(3, 2), QSize(13, 13));
  caixa.state = QStyle::State_Enabled | (marcada ? QStyle::State_On : QStyle::State_Off);
  QStyle* estilo = grade && grade->style() ? grade->style() : QApplication::style();
  estilo->drawPrimitive(QStyle::PE_IndicatorCheckBox, &caixa, pintor, grade);
}

PinturaColunaMarca::PinturaColunaMarca(TDBGrid* grade, const QString& campo)
    : QStyledItemDelegate(grade), grade_(grade), campo_(campo) {}

std::optional<bool> PinturaColunaMarca::MarcaDaCelula(const QModelIndex& indice) const {
  const TDBGridModelo* modelo = grade_->Modelo();
  const TField* f = indice.isValid() ? modelo->Campo(indice.column()) : nullptr;
  if (!f || f->FieldName().compare(campo_, Qt::CaseInsensitive) != 0) return std::nullopt;
  const TDataSet* ds = f->DataSet();
  if (!ds || indice.row() >= modelo->rowCount()) return std::nullopt;
  // The current row may hold an edit not yet posted: its field has it.
  if (indice.row() == modelo->LinhaAtual()) return f->AsBoolean();
  return ds->ValorNaLinhaDaGrade(modelo->RecNoDaLinha(indice.row()), f).toBool();
}

void PinturaColunaMarca::paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const {
  const std::optional<bool> marca = MarcaDaCelula(indice);
  if (!marca) {
    QStyledItemDelegate::paint(pintor, opcao, indice);
    return;
  }
  QStyleOptionViewItem o(opcao);
  initStyleOption(&o, indice);
  o.text.clear();
  const QWidget* w = o.widget ? o.widget : grade_;
  w->style()->drawControl(QStyle::CE_ItemViewItem, &o, pintor, w);
  PintarCaixaMarca(pintor, opcao.rect, *marca, grade_);
}

PinturaColunaMarca* MostrarMarcasComoCaixas(TDBGrid& grade, const QString& campo) {
  auto* pintura = new PinturaColunaMarca(&grade, campo);
  grade.setItemDelegate(pintura);
  return pintura;
}
