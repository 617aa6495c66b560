#include "foundation/ui/dbgrid_new_pintura.h"

#include <QPainter>
#include <QPalette>

#include "foundation/ui/dbgrid_marcas.h"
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
    PintarCaixaMarca(pintor, o.rect, grade_->LinhaMarcada(indice.row()), grade_);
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
