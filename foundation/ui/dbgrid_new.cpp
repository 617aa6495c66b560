#include "foundation/ui/dbgrid_new.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include "foundation/componente.h"
#include "foundation/db/dataset.h"
#include "foundation/texto/formato_n.h"
#include "foundation/ui/datalink.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/dbgrid_new_pintura.h"
#include "foundation/ui/menu.h"

namespace {
const QString NomeSel = QStringLiteral("SEL");

// Walks a data set without showing it and puts it back where it stood.
class PercursoOculto {
public:
  explicit PercursoOculto(TDataSet& ds) : ds_(ds), posicao_(ds.RecNo()) { ds_.DisableControls(); }
  ~PercursoOculto() {
    try {
      if (posicao_ > 0 && ds_.RecNo() != posicao_) ds_.SetRecNo(posicao_);
    } catch (...) {
      // The walk's own error is the one that matters.
    }
    ds_.EnableControls();
  }
  PercursoOculto(const PercursoOculto&) = delete;
  PercursoOculto& operator=(const PercursoOculto&) = delete;

private:
  TDataSet& ds_;
  int posicao_;
};

bool Aplicar(int op, bool antes) { return op == 1 ? true : op == 0 ? false : !antes; }

}  // namespace

QString TextoSomaMarcados(const Decimal& valor, int larguraEdicao) {
  const long double v = static_cast<long double>(valor.Bruto()) / Decimal::Escala;
  const int resto = larguraEdicao - 6;
  return resto > 0 && resto % 10 == 0 ? FormatoN(v, resto / 10) : FormatoN(v);
}

tDbGridNew::tDbGridNew(QWidget* pai) : TDBGrid(pai) {
  setItemDelegate(new PinturaGradeMarcas(this));
  horizontalHeader()->setSectionsMovable(true);
  connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this] {
    if (!ordenando_) GuardarOrdemVisual();
  });
  connect(Modelo(), &QAbstractItemModel::modelReset, this, &tDbGridNew::ReaplicarOrdem);
  CriarMenu();
}

void tDbGridNew::CriarMenu() {
  fMenu = new QMenu(this);
  fMenu->setObjectName(QStringLiteral("fMenu"));
  vtMenIteEdi = fMenu->addMenu(QStringLiteral("Editar"));
  vtMenIteEdi->setObjectName(QStringLiteral("vtMenIteEdi"));
  const struct {
    const char* legenda;
    int tag;
  } itens[] = {{"Marcar Todas", 1}, {"Desmarcar Todas", 0}, {"Inverter Seleção", -1}};
  for (const auto& i : itens) {
    QAction* a = vtMenIteEdi->addAction(QString::fromUtf8(i.legenda));
    SetTag(a, i.tag);
    connect(a, &QAction::triggered, this, [this, tag = i.tag] { SelectAll(tag); });
  }
  menuAtual_ = fMenu;
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    if (menuAtual_) menuAtual_->popup(viewport()->mapToGlobal(p));
  });
}

void tDbGridNew::SetPopupMenu(QMenu* menu) {
  menuAtual_ = menu;
  if (!menu || menu == fMenu) return;
  for (const QAction* a : menu->actions())
    if (SemAcelerador(a->text()) == QLatin1String("Editar")) return;
  fMenu->removeAction(vtMenIteEdi->menuAction());
  menu->addAction(vtMenIteEdi->menuAction());
}

void tDbGridNew::SeteQuaRegSel(QLineEdit* e) {
  feQuaRegSel = e;
  SetQuaRegSel(fQuaRegSel);
}

void tDbGridNew::SeteValRegSelVal(QLineEdit* e) {
  feValRegSelVal = e;
  SetValRegSelVal(fValRegSelVal);
}

void tDbGridNew::SetQuaRegSel(int n) {
  fQuaRegSel = n;
  if (feQuaRegSel) feQuaRegSel->setText(QString::number(n));
}

void tDbGridNew::SetValRegSelVal(const Decimal& v) {
  fValRegSelVal = v;
  if (feValRegSelVal) feValRegSelVal->setText(TextoSomaMarcados(v, feValRegSelVal->width()));
}

void tDbGridNew::AtualizarEdicoes() {
  SetQuaRegSel(fQuaRegSel);
  SetValRegSelVal(fValRegSelVal);
}

void tDbGridNew::SetColunaSel(bool c) {
  colunaSel_ = c;
  Modelo()->DefinirColunaLivre(c ? NomeSel : QString(), QStringLiteral("Sel"));
}

TDataSet* tDbGridNew::DataSetAtivo() const {
  TDataSet* ds = Modelo()->Link().DataSet();
  return ds && ds->Active() ? ds : nullptr;
}

bool tDbGridNew::ModoCampo() const {
  const TDataSet* ds = DataSetAtivo();
  if (!ds || ds->FieldCount() == 0) return false;
  const TField* primeiro = ds->Fields().front().get();
  return primeiro->FieldName().compare(NomeSel, Qt::CaseInsensitive) == 0 &&
         primeiro->DataType() == TFieldType::ftBoolean;
}

bool tDbGridNew::ModoLista() const {
  const TDataSet* ds = DataSetAtivo();
  return colunaSel_ && ds && !ds->FindField(NomeSel);
}

bool tDbGridNew::ColunaDeMarcas(int coluna) const {
  return (ModoCampo() || ModoLista()) && Modelo()->NomeColuna(coluna).compare(NomeSel, Qt::CaseInsensitive) == 0;
}

bool tDbGridNew::PermiteEdicao() const { return !ReadOnly() && editTriggers() != NoEditTriggers; }

void tDbGridNew::Marcar(int op) {
  TDataSet* ds = DataSetAtivo();
  if (!ds || ds->IsEmpty()) return;
  if (ModoCampo())
    MarcarCampo(*ds, op);
  else if (ModoLista())
    MarcarLista(*ds, op);
}

void tDbGridNew::MarcarCampo(TDataSet& ds, int op) {
  TField* sel = ds.Fields().front().get();
  const bool antes = sel->AsBoolean();
  const bool depois = Aplicar(op, antes);
  if (antes == depois) return;
  ds.Edit();
  sel->SetAsBoolean(depois);
  ds.Post();
  const int sinal = depois ? 1 : -1;
  fQuaRegSel += sinal;
  if (!fValRegSelCam.isEmpty()) {
    const Decimal valor = ds.FieldByName(fValRegSelCam)->AsCurrency();
    fValRegSelVal += depois ? valor : -valor;
  }
}

void tDbGridNew::MarcarLista(TDataSet& ds, int op) {
  const QString valor = ds.FieldByName(fFieldNameForList)->AsString();
  const bool antes = fFieldValueList.contains(valor);
  const bool depois = Aplicar(op, antes);
  if (depois && !antes) fFieldValueList << valor;
  if (!depois && antes) fFieldValueList.removeAll(valor);
  viewport()->update();
}

bool tDbGridNew::LinhaMarcada(int linha) const {
  const TDataSet* ds = DataSetAtivo();
  if (!ds || linha < 0) return false;
  const bool atual = linha == Modelo()->LinhaAtual();
  const int recNo = Modelo()->RecNoDaLinha(linha);
  if (ModoCampo()) {
    const TField* sel = ds->Fields().front().get();
    return atual ? sel->AsBoolean() : ds->ValorNaLinhaDaGrade(recNo, sel).toBool();
  }
  if (!ModoLista()) return false;
  const TField* chave = ds->FindField(fFieldNameForList);
  if (!chave) return false;
  const QString valor = atual ? chave->AsString() : ds->ValorNaLinhaDaGrade(recNo, chave).toString();
  return fFieldValueList.contains(valor);
}

void tDbGridNew::SelectAll(int op) {
  TDataSet* ds = DataSetAtivo();
  if (!ds) return;
  {
    PercursoOculto percurso(*ds);
    for (ds->First(); !ds->Eof(); ds->Next()) Marcar(op);
  }
  AtualizarEdicoes();
  viewport()->update();
}

QString tDbGridNew::GetFieldValueList() {
  TDataSet* ds = DataSetAtivo();
  if (!ds) return {};
  const QString sep(fSeparatedFieldNameList);
  const auto aceita = [this] { return !ValidateSelection || ValidateSelection(); };
  QString r;
  {
    PercursoOculto percurso(*ds);
    if (ModoCampo()) {
      const TField* sel = ds->Fields().front().get();
      for (ds->First(); !ds->Eof(); ds->Next())
        if (sel->AsBoolean() && aceita()) r += sep + ds->FieldByName(fFieldNameForList)->AsString();
    } else if (ModoLista()) {
      for (const QString& valor : fFieldValueList)
        if (ds->Locate(fFieldNameForList, valor) && aceita()) r += sep + valor;
    }
  }
  if (r.isEmpty() && !ds->IsEmpty() && aceita()) r = sep + ds->FieldByName(fFieldNameForList)->AsString();
  return r.mid(sep.size());
}

QStringList tDbGridNew::NomesVisuais() const {
  QStringList nomes;
  const QHeaderView* cabecalho = horizontalHeader();
  for (int v = 0; v < cabecalho->count(); ++v) nomes << Modelo()->NomeColuna(cabecalho->logicalIndex(v));
  return nomes;
}

QString tDbGridNew::GetColsOrder() {
  const int sel = ModoCampo() ? ColunaDoCampo(NomeSel) : -1;
  if (sel >= 0 && horizontalHeader()->visualIndex(sel) != 0) {
    ordenando_ = true;
    horizontalHeader()->moveSection(horizontalHeader()->visualIndex(sel), 0);
    ordenando_ = false;
    GuardarOrdemVisual();
  }
  return NomesVisuais().join(u',');
}

void tDbGridNew::SetColsOrder(const QString& campos) {
  ordem_.clear();
  for (const QString& c : campos.split(u',', Qt::SkipEmptyParts))
    if (!c.trimmed().isEmpty()) ordem_ << c.trimmed();
  ReaplicarOrdem();
}

void tDbGridNew::GuardarOrdemVisual() { ordem_ = NomesVisuais(); }

// After a reload the columns come in field order; the order asked for is
// laid over it (names it does not know are skipped).
void tDbGridNew::ReaplicarOrdem() {
  ordenando_ = true;
  OrdenarColunas(ordem_);
  if (Modelo()->ColunaLivre(0)) {
    QHeaderView* cabecalho = horizontalHeader();
    cabecalho->setMinimumSectionSize(qMin(cabecalho->minimumSectionSize(), 20));
    setColumnWidth(0, 20);
  }
  ordenando_ = false;
}

void tDbGridNew::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Space && !(e->modifiers() & ~Qt::KeypadModifier)) {
    Marcar(-1);
    AtualizarEdicoes();
    e->accept();
    return;
  }
  TDBGrid::keyPressEvent(e);
}

void tDbGridNew::mousePressEvent(QMouseEvent* e) {
  if (OnMouseDown) OnMouseDown(e);
  TDBGrid::mousePressEvent(e);
  const QModelIndex indice = indexAt(e->position().toPoint());
  if (e->button() != Qt::LeftButton || !indice.isValid() || PermiteEdicao()) return;
  if (!ColunaDeMarcas(indice.column())) return;
  Marcar(-1);
  AtualizarEdicoes();
}

void tDbGridNew::mouseMoveEvent(QMouseEvent* e) {
  if (OnMouseMove) OnMouseMove(e);
  TDBGrid::mouseMoveEvent(e);
}
