#include "purchasing/quotation/escolha_cotacao.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/db/tabela_memoria.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_marcas.h"

namespace {
void TrocarMarcaCotacao(TDataSet& ds) {
  if (!ds.Active() || ds.IsEmpty()) return;
  TField* sel = ds.FindField(QStringLiteral("Sel"));
  if (!sel) return;
  ds.Edit();
  sel->SetAsBoolean(!sel->AsBoolean());
  ds.Post();
}

class MarcasCotacao : public QObject {
public:
  explicit MarcasCotacao(TDBGrid& g) : QObject(&g), grade_(g) {}

protected:
  bool eventFilter(QObject* alvo, QEvent* e) override {
    TDataSet* ds = grade_.DataSource() ? grade_.DataSource()->DataSet() : nullptr;
    if (!ds) return false;
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space && alvo == &grade_) {
      TrocarMarcaCotacao(*ds);
      return true;
    }
    if (e->type() == QEvent::MouseButtonRelease && alvo == grade_.viewport()) {
      const QModelIndex i = grade_.indexAt(static_cast<QMouseEvent*>(e)->pos());
      const TField* f = i.isValid() ? grade_.SelectedField() : nullptr;
      if (f && f->FieldName() == QLatin1String("Sel")) TrocarMarcaCotacao(*ds);
    }
    return false;
  }

private:
  TDBGrid& grade_;
};
}  // namespace

void PrepararMarcasCotacao(TDBGrid& grade, bool destacarLinha) {
  auto* marcas = new MarcasCotacao(grade);
  grade.installEventFilter(marcas);
  grade.viewport()->installEventFilter(marcas);
  MostrarMarcasComoCaixas(grade);
  if (destacarLinha) {
    grade.setSelectionBehavior(QAbstractItemView::SelectRows);
    grade.setStyleSheet(QStringLiteral("QTableView { selection-background-color: rgb(224, 234, 252); "
                                       "selection-color: black; }"));
  }
}

void MarcarLinhasCotacao(TabelaMemoria& t, int op) {
  for (t.First(); !t.Eof(); t.Next()) {
    TField* sel = t.FieldByName(QStringLiteral("Sel"));
    t.Edit();
    sel->SetAsBoolean(op == 2 ? !sel->AsBoolean() : op == 1);
    t.Post();
  }
  t.First();
}

TMovCotEscolha::TMovCotEscolha(TabelaMemoria& cdsAux, const QString& titulo, QWidget* dono) : TForm(dono) {
  setObjectName(QStringLiteral("MovCotEscolha"));
  setWindowTitle(titulo);
  dsAux = new TDataSource(this);
  dsAux->setObjectName(QStringLiteral("dsAux"));
  dsAux->SetDataSet(&cdsAux);
  auto* disposicao = new QVBoxLayout(this);
  gAux = new TDBGrid(this);
  gAux->setObjectName(QStringLiteral("gAux"));
  gAux->SetDataSource(dsAux);
  disposicao->addWidget(gAux);
  BotoesPainelCotacao(*this, *disposicao, bConfirmar, bCancelar);
  resize(420, 360);
  PrepararMarcasCotacao(*gAux);
}

void BotoesPainelCotacao(TForm& painel, QBoxLayout& disposicao, QPushButton*& confirmar, QPushButton*& cancelar) {
  auto* botoes = new QHBoxLayout;
  confirmar = new QPushButton(QStringLiteral("Confirmar"), &painel);
  confirmar->setObjectName(QStringLiteral("bConfirmar"));
  cancelar = new QPushButton(QStringLiteral("Cancelar"), &painel);
  cancelar->setObjectName(QStringLiteral("bCancelar"));
  botoes->addStretch();
  botoes->addWidget(confirmar);
  botoes->addWidget(cancelar);
  disposicao.addLayout(botoes);
  QObject::connect(confirmar, &QPushButton::clicked, &painel, [&painel] { painel.SetModalResult(mrOk); });
  QObject::connect(cancelar, &QPushButton::clicked, &painel, [&painel] { painel.SetModalResult(mrCancel); });
}
