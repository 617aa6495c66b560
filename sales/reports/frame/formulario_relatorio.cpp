#include "sales/reports/frame/formulario_relatorio.h"

#include <QHeaderView>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "foundation/ui/form.h"

namespace {
class MarcaEspacoRelatorio : public QObject {
public:
  MarcaEspacoRelatorio(QTableWidget* grade) : QObject(grade), grade_(grade) {}
  bool eventFilter(QObject* alvo, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Space)
      return QObject::eventFilter(alvo, e);
    const int linha = grade_->currentRow();
    if (linha < 1) return true;
    QTableWidgetItem* item = grade_->item(linha, 0);
    if (!item) grade_->setItem(linha, 0, item = new QTableWidgetItem);
    item->setText(item->text() == QLatin1String(">") ? QString() : QStringLiteral(">"));
    return true;
  }

private:
  QTableWidget* grade_;
};

bool DentroDeGradeRelatorio(const QWidget* w, const QList<QTableWidget*>& grades) {
  for (const QTableWidget* g : grades)
    if (g->isAncestorOf(w)) return true;
  return false;
}
}  // namespace

void LimparGradeRelatorio(QTableWidget* grade) {
  for (int l = grade->rowCount() - 1; l >= 1; --l) grade->removeRow(l);
}

void LigarQuadroRelatorio(TForm& form, const QList<QTableWidget*>& grades) {
  const auto limpar = [grades] {
    for (QTableWidget* g : grades) LimparGradeRelatorio(g);
  };
  for (QLineEdit* e : form.findChildren<QLineEdit*>())
    if (!DentroDeGradeRelatorio(e, grades)) QObject::connect(e, &QLineEdit::textChanged, &form, limpar);
  for (QAbstractButton* b : form.findChildren<QAbstractButton*>())
    if ((qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) && !DentroDeGradeRelatorio(b, grades))
      QObject::connect(b, &QAbstractButton::toggled, &form, limpar);
  for (QComboBox* c : form.findChildren<QComboBox*>())
    if (!DentroDeGradeRelatorio(c, grades))
      QObject::connect(c, &QComboBox::currentIndexChanged, &form, limpar);
  for (QTableWidget* g : grades) g->installEventFilter(new MarcaEspacoRelatorio(g));
}

void TitularGradeImpressa(QTableWidget* grade, const QList<QString>& titulos) {
  for (int c = 0; c < grade->columnCount(); ++c)
    grade->setHorizontalHeaderItem(c, new QTableWidgetItem(titulos.value(c)));
  grade->horizontalHeader()->show();
  if (grade->rowCount() > 0) grade->setRowHidden(0, true);
}
