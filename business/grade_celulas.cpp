#include "business/grade_celulas.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "foundation/decimal.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/texto/separadores.h"

QString Celula(const QTableWidget* grade, int linha, int coluna) {
  const QTableWidgetItem* item = grade->item(linha, coluna);
  return item ? item->text() : QString();
}

void DefinirCelula(QTableWidget* grade, int linha, int coluna, const QString& texto) {
  if (QTableWidgetItem* item = grade->item(linha, coluna)) item->setText(texto);
  else grade->setItem(linha, coluna, new QTableWidgetItem(texto));
}

QString Titulo(const QTableWidget* grade, int coluna) {
  const QTableWidgetItem* item = grade->horizontalHeaderItem(coluna);
  return item ? item->text() : QString();
}

void DefinirTitulo(QTableWidget* grade, int coluna, const QString& texto) {
  if (QTableWidgetItem* item = grade->horizontalHeaderItem(coluna)) item->setText(texto);
  else grade->setHorizontalHeaderItem(coluna, new QTableWidgetItem(texto));
}

CopiaGrade CopiarGrade(const QTableWidget* grade) {
  CopiaGrade c;
  for (int col = 0; col < grade->columnCount(); ++col) c.titulos << Titulo(grade, col);
  for (int l = 0; l < grade->rowCount(); ++l) {
    QStringList linha;
    for (int col = 0; col < grade->columnCount(); ++col) linha << Celula(grade, l, col);
    c.linhas.push_back(linha);
  }
  return c;
}

QString FormatarNumeroN(double valor) {
  // "-1234,56" from the money type, then the session's separators.
  const QString simples = Decimal::DeDouble(valor).Arredondar(2).Formatar(2, false);
  const qsizetype virgula = simples.indexOf(u',');
  const bool negativo = simples.startsWith(u'-');
  const QString inteiros = AgruparMilhares(simples.mid(negativo ? 1 : 0, virgula - (negativo ? 1 : 0)));
  return (negativo ? QStringLiteral("-") : QString()) + inteiros + SeparadorDecimalAtual() + simples.mid(virgula + 1);
}

bool EditandoCelulaGrade(const QTableWidget* g, const QWidget* foco) {
  return foco && foco != g->viewport() && g->viewport()->isAncestorOf(foco);
}

bool AuxiliarCelulaGrade(QTableWidget* g, QWidget* foco, QLineEdit* auxiliar) {
  if (!foco || (foco != g && !g->isAncestorOf(foco))) return false;
  const int linha = g->currentRow(), coluna = g->currentColumn();
  if (!auxiliar || linha < 0 || coluna < 0) return true;
  if (EditandoCelulaGrade(g, foco)) g->setFocus();   // what was typed reaches the cell first
  const QString antes = Celula(g, linha, coluna);
  auxiliar->setText(antes);
  AbrirAuxiliarCampo(auxiliar);
  if (auxiliar->text() != antes) DefinirCelula(g, linha, coluna, auxiliar->text());
  g->setFocus();
  return true;
}

namespace {
class PecasInteirasDelegado : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(pai, opcao, indice);
    if (auto* linha = qobject_cast<QLineEdit*>(editor)) linha->setValidator(new QIntValidator(0, 99999, linha));
    return editor;
  }
};
}  // namespace

bool AceitarSoPecasInteiras(QTableWidget* g) {
  if (dynamic_cast<PecasInteirasDelegado*>(g->itemDelegate())) return false;
  g->setItemDelegate(new PecasInteirasDelegado(g));
  return true;
}
