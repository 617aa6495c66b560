#include "sales/order/itementry/desenho_descricao_item.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QRegularExpression>
#include <QTableWidget>

QStringList LinhasDescricaoItem(const QString& texto) {
  const qsizetype corte = texto.indexOf(u'\r');
  if (corte < 0) return {};
  QString resto = texto.mid(corte + 1);
  if (resto.startsWith(u'\n')) resto.remove(0, 1);
  QStringList linhas = resto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
  while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty()) linhas.removeLast();
  return linhas;
}

DelegadoDescricaoItem::DelegadoDescricaoItem(QTableWidget* grade, Passo passo)
    : QStyledItemDelegate(grade), grade_(grade), passo_(passo) {}

void DelegadoDescricaoItem::paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const {
  const QString texto = indice.data().toString();
  const QStringList descricao = LinhasDescricaoItem(texto);
  if (descricao.isEmpty()) {
    QStyledItemDelegate::paint(pintor, opcao, indice);
    return;
  }
  QStyleOptionViewItem fundo = opcao;
  initStyleOption(&fundo, indice);
  fundo.text.clear();
  const QWidget* w = opcao.widget;
  (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &fundo, pintor, w);
  pintor->save();
  pintor->setPen(opcao.state & QStyle::State_Selected ? opcao.palette.highlightedText().color()
                                                       : opcao.palette.text().color());
  const QRect r = opcao.rect;
  const int altura = grade_->verticalHeader()->defaultSectionSize();
  pintor->drawText(QRect(r.left() + 2, r.top() + 2, r.width() - 4, altura - 2), Qt::AlignLeft | Qt::AlignTop,
                   texto.left(texto.indexOf(u'\r')));
  QFont menor = opcao.font;
  menor.setPointSize(8);
  pintor->setFont(menor);
  const int passo = passo_ == Passo::AlturaLinha ? altura : QFontMetrics(menor).height();
  for (int i = 0; i < descricao.size(); ++i)
    pintor->drawText(QRect(r.left() + 10, r.top() + altura + i * passo, r.width() - 12, passo),
                     Qt::AlignLeft | Qt::AlignTop, descricao[i]);
  pintor->restore();
}

void AjustarAlturaDescricaoItem(QTableWidget* grade, int linha, int coluna) {
  const QTableWidgetItem* item = grade->item(linha, coluna);
  const int linhas = item ? static_cast<int>(LinhasDescricaoItem(item->text()).size()) : 0;
  grade->setRowHeight(linha, grade->verticalHeader()->defaultSectionSize() * (1 + linhas));
}

void DesenharDescricaoItens(QTableWidget* grade, int coluna, DelegadoDescricaoItem::Passo passo) {
  grade->setItemDelegateForColumn(coluna, new DelegadoDescricaoItem(grade, passo));
  QObject::connect(grade, &QTableWidget::itemChanged, grade, [grade, coluna](QTableWidgetItem* item) {
    if (item->column() == coluna) AjustarAlturaDescricaoItem(grade, item->row(), coluna);
  });
}
