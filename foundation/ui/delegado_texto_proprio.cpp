#include "foundation/ui/delegado_texto_proprio.h"

#include <QApplication>
#include <QPainter>

void DelegadoTextoProprio::paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const {
  QStyleOptionViewItem o = opcao;
  initStyleOption(&o, indice);
  const QString texto = o.text;
  o.text.clear();
  const QWidget* w = o.widget;
  QStyle* estilo = w ? w->style() : QApplication::style();
  estilo->drawControl(QStyle::CE_ItemViewItem, &o, pintor, w);
  pintor->save();
  pintor->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
  PintarTexto(*pintor, o, texto, estilo->subElementRect(QStyle::SE_ItemViewItemText, &o, w));
  pintor->restore();
}
