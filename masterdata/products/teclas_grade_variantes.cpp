#include "masterdata/products/teclas_grade_variantes.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QKeyEvent>

#include "foundation/db/dataset.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"

namespace {

TDataSet* DadosGradeVariantes(const TDBGrid* grade) {
  return grade->DataSource() ? grade->DataSource()->DataSet() : nullptr;
}

bool LinhaNovaVaziaGradeVariantes(const TDBGrid* grade) {
  TDataSet* ds = DadosGradeVariantes(grade);
  if (!ds || ds->State() != TDataSetState::dsInsert) return false;
  const TField* primeiro = grade->Modelo()->columnCount() > 0 ? grade->Modelo()->Campo(0) : nullptr;
  return !primeiro || primeiro->AsString().trimmed().isEmpty();
}

void IrParaGradeVariantes(TDBGrid* grade, int linha, int coluna) {
  grade->setCurrentIndex(grade->Modelo()->index(linha, coluna));
}

void SairGradeVariantes(TDBGrid* grade) {
  for (QWidget* w = grade->nextInFocusChain(); w && w != grade; w = w->nextInFocusChain())
    if (!grade->isAncestorOf(w) && w->isVisibleTo(grade->window()) && w->isEnabled() &&
        (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
}

// The cell being typed is written before the rule, as leaving it would.
void FecharEditorGradeVariantes(TDBGrid* grade, QWidget* ativo) {
  if (ativo == grade) return;
  QMetaObject::invokeMethod(grade, "commitData", Q_ARG(QWidget*, ativo));
  QMetaObject::invokeMethod(grade, "closeEditor", Q_ARG(QWidget*, ativo),
                            Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
}

class TeclasGradeVariantes : public QObject {
public:
  explicit TeclasGradeVariantes(TDBGrid* grade) : QObject(grade), grade_(grade) {}

  bool eventFilter(QObject* alvo, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      const QString texto = static_cast<QKeyEvent*>(e)->text();
      if (!texto.isEmpty() && texto.at(0).isLetterOrNumber()) IniciarLinha();
    } else if (e->type() == QEvent::FocusOut) {
      QWidget* novo = QApplication::focusWidget();
      if ((!novo || !grade_->isAncestorOf(novo)) && LinhaNovaVaziaGradeVariantes(grade_))
        DadosGradeVariantes(grade_)->Cancel();
    }
    return QObject::eventFilter(alvo, e);
  }

private:
  void IniciarLinha() {
    TDataSet* ds = DadosGradeVariantes(grade_);
    if (!ds || grade_->ReadOnly() || !ds->IsEmpty() || ds->State() == TDataSetState::dsInsert) return;
    ds->Append();
    IrParaGradeVariantes(grade_, 0, 0);
  }

  TDBGrid* grade_;
};

}  // namespace

void InstalarTeclasGradeVariantes(TDBGrid* grade) { grade->installEventFilter(new TeclasGradeVariantes(grade)); }

bool EnterGradeVariantes(TDBGrid* grade, QWidget* ativo) {
  TDataSet* ds = DadosGradeVariantes(grade);
  if (!ds || !ativo || (ativo != grade && !grade->isAncestorOf(ativo))) return false;
  FecharEditorGradeVariantes(grade, ativo);
  const int linha = grade->currentIndex().row(), coluna = grade->currentIndex().column();
  const int ultima = grade->Modelo()->columnCount() - 1;
  if (coluna >= ultima) {
    if (grade->ReadOnly()) {
      SairGradeVariantes(grade);
      return true;
    }
    if (ds->State() != TDataSetState::dsBrowse) ds->Post();
    ds->Append();
    IrParaGradeVariantes(grade, grade->currentIndex().row(), 0);
    return true;
  }
  if (coluna > 1) return true;
  if (LinhaNovaVaziaGradeVariantes(grade)) {
    ds->Cancel();
    SairGradeVariantes(grade);
    return true;
  }
  IrParaGradeVariantes(grade, linha, coluna + 1);
  return true;
}
