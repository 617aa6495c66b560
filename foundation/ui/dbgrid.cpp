#include "foundation/ui/dbgrid.h"

#include <QHeaderView>

#include "foundation/db/dataset.h"
#include "foundation/ui/datalink.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/titulos_grade.h"

TDBGrid::TDBGrid(QWidget* pai) : QTableView(pai), modelo_(new TDBGridModelo(this)) {
  setModel(modelo_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);   // typing into a cell edits it
  connect(modelo_, &QAbstractItemModel::modelReset, this, &TDBGrid::AjustarColunas);
  connect(modelo_, &TDBGridModelo::linhaAtualMudou, this, &TDBGrid::SeguirDataSet);
  connect(modelo_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { topo_ = rowAt(0); });
  connect(modelo_, &TDBGridModelo::linhasDeslocadas, this, &TDBGrid::ManterTopo);
  modelo_->Link().OnUpdateRecord = [this] { GravarEdicaoAberta(); };
}

void TDBGrid::GravarEdicaoAberta() {
  if (state() != EditingState) return;
  if (QWidget* editor = indexWidget(currentIndex())) commitData(editor);
}

void TDBGrid::ManterTopo(int deslocamento) {
  if (topo_ < 0) return;
  const int coluna = currentIndex().isValid() ? currentIndex().column() : 0;
  scrollTo(modelo_->index(topo_ + deslocamento, coluna), PositionAtTop);
}

TDataSource* TDBGrid::DataSource() const { return modelo_->Link().DataSource(); }
void TDBGrid::SetDataSource(TDataSource* fonte) { modelo_->Link().SetDataSource(fonte); }
bool TDBGrid::ReadOnly() const { return modelo_->ReadOnly; }
void TDBGrid::SetReadOnly(bool r) { modelo_->ReadOnly = r; }

TField* TDBGrid::SelectedField() const {
  return modelo_->Campo(currentIndex().isValid() ? currentIndex().column() : 0);
}

int TDBGrid::ColunaDoCampo(const QString& campo) const {
  for (int c = 0; c < modelo_->columnCount(); ++c)
    if (modelo_->NomeColuna(c).compare(campo, Qt::CaseInsensitive) == 0) return c;
  return -1;
}

void TDBGrid::OrdenarColunas(const QStringList& campos) {
  QHeaderView* cabecalho = horizontalHeader();
  for (int c = 0; c < cabecalho->count(); ++c) cabecalho->moveSection(cabecalho->visualIndex(c), c);
  int destino = 0;
  for (const QString& nome : campos) {
    const int coluna = ColunaDoCampo(nome);
    if (coluna >= 0) cabecalho->moveSection(cabecalho->visualIndex(coluna), destino++);
  }
}

void TDBGrid::AjustarColunas() {
  const int largura = fontMetrics().averageCharWidth();
  for (int c = 0; c < modelo_->columnCount(); ++c) {
    const TField* f = modelo_->Campo(c);
    if (f && f->DisplayWidth > 0) setColumnWidth(c, f->DisplayWidth * largura + 8);
  }
  AlargarColunasAosTitulos(*this);
}

void TDBGrid::SeguirDataSet(int linha) {
  if (linha < 0 || linha == currentIndex().row()) return;
  seguindo_ = true;
  const int coluna = currentIndex().isValid() ? currentIndex().column() : 0;
  setCurrentIndex(modelo_->index(linha, coluna));
  seguindo_ = false;
}

void TDBGrid::currentChanged(const QModelIndex& atual, const QModelIndex& anterior) {
  QTableView::currentChanged(atual, anterior);
  if (!seguindo_ && atual.isValid() && atual.row() != modelo_->LinhaAtual()) modelo_->IrPara(atual.row());
}
