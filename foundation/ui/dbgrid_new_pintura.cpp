#include "foundation/ui/dbgrid_new_pintura.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/dbgrid_new.h"

PinturaGradeMarcas::PinturaGradeMarcas(tDbGridNew* grade) : QStyledItemDelegate(grade), grade_(grade) {}

const QColor& PinturaGradeMarcas::CorLinhaAtual() {
  static const QColor cor(224, 234, 252);
  return cor;
}

void PinturaGradeMarcas::paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const {
  QStyleOptionViewItem o(opcao);
  const bool linhaAtual = indice.row() == grade_->Modelo()->LinhaAtual();
  const bool celulaFocada = grade_->hasFocus() && indice == grade_->currentIndex();
  if (linhaAtual && !celulaFocada) {
    o.state &= ~QStyle::State_Selected;
    pintor->fillRect(o.rect, CorLinhaAtual());
  }
  if (grade_->ColunaDeMarcas(indice.column())) {
    PintarMarca(pintor, o, grade_->LinhaMarcada(indice.row()));
    return;
  }
  if (grade_->CorTextoLinha) {
    const QColor cor = grade_->CorTextoLinha(indice.row());
    if (cor.isValid()) {
      o.palette.setColor(QPalette::Text, cor);
      o.palette.setColor(QPalette::HighlightedText, cor);
    }
  }
  o.rect.adjust(1, 0, 0, 0);
  QStyledItemDelegate::paint(pintor, o, indice);
}

void PinturaGradeMarcas::PintarMarca(QPainter* pintor, const QStyleOptionViewItem& opcao, bool marcada) const {
  QStyleOptionButton caixa;
  caixa.rect = QRect(opcao.rect.topLeft() + QPoint(3, 2), QSize(13, 13));
  caixa.state = QStyle::State_Enabled | (marcada ? QStyle::State_On : QStyle::State_Off);
  QStyle* estilo = grade_->style() ? grade_->style() : QApplication::style();
  estilo->drawPrimitive(QStyle::PE_IndicatorCheckBox, &caixa, pintor, grade_);
}
