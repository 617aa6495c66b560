#include "finance/receivables/celulas_recebimento.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "business/grade_celulas.h"

namespace {

class DelegadoMascaraRec : public QStyledItemDelegate {
public:
  DelegadoMascaraRec(QMap<int, QString> mascaras, bool cursorNoInicio, QObject* pai)
      : QStyledItemDelegate(pai), mascaras_(std::move(mascaras)), cursorNoInicio_(cursorNoInicio) {}
  QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    QWidget* w = QStyledItemDelegate::createEditor(pai, opcao, indice);
    if (auto* e = qobject_cast<QLineEdit*>(w); e && mascaras_.contains(indice.column()))
      e->setInputMask(mascaras_.value(indice.column()));
    return w;
  }
  // The view selects the whole text of a new editor; the caret goes back to
  // the start when the editor takes the focus.
  bool eventFilter(QObject* objeto, QEvent* e) override {
    if (e->type() == QEvent::FocusIn && cursorNoInicio_)
      if (auto* edit = qobject_cast<QLineEdit*>(objeto); edit && !edit->inputMask().isEmpty()) {
        edit->deselect();
        edit->setCursorPosition(0);
      }
    return QStyledItemDelegate::eventFilter(objeto, e);
  }

private:
  QMap<int, QString> mascaras_;
  bool cursorNoInicio_;
};

}  // namespace

void MascararColunasRec(QTableWidget* g, const QMap<int, QString>& mascaras, bool cursorNoInicio) {
  g->setItemDelegate(new DelegadoMascaraRec(mascaras, cursorNoInicio, g));
}

bool SetaCelulaRec(QTableWidget* g, QWidget* foco, int tecla) {
  if ((tecla != Qt::Key_Left && tecla != Qt::Key_Right) || !EditandoCelulaGrade(g, foco)) return false;
  const int passo = tecla == Qt::Key_Right ? 1 : -1;
  int coluna = g->currentColumn() + passo;
  while (coluna >= 0 && coluna < g->columnCount() && g->isColumnHidden(coluna)) coluna += passo;
  g->setFocus();
  if (coluna >= 0 && coluna < g->columnCount()) g->setCurrentCell(g->currentRow(), coluna);
  return true;
}

void PintarColunasRec(QTableWidget* g, const QList<int>& digitadas, const QList<int>& travadas) {
  const QBrush janela = g->palette().brush(QPalette::Base);
  const QBrush botao = g->palette().brush(QPalette::Button);
  const QSignalBlocker bloqueio(g);
  for (int i = 0; i < g->rowCount(); ++i)
    for (int c = 0; c < g->columnCount(); ++c) {
      QTableWidgetItem* item = g->item(i, c);
      if (!item) g->setItem(i, c, item = new QTableWidgetItem);
      item->setBackground(digitadas.contains(c) && !travadas.contains(c) ? janela : botao);
    }
}
