#include "foundation/geral/auxiliar_campo_padrao.h"

#include <QLineEdit>
#include <QVariant>

#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/pesquisar_tabela.h"
#include "foundation/relogio.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/calc.h"
#include "foundation/ui/calen.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"

namespace {

enum class TipoAuxiliar { Inteiro, Real, Texto, Data, Outro };

TipoAuxiliar TipoDoCampo(const TField& f) {
  switch (f.DataType()) {
    case TFieldType::ftInteger:
    case TFieldType::ftSmallint:
    case TFieldType::ftAutoInc:
    case TFieldType::ftLargeint: return TipoAuxiliar::Inteiro;
    case TFieldType::ftFloat:
    case TFieldType::ftNumeric: return TipoAuxiliar::Real;
    case TFieldType::ftString: return TipoAuxiliar::Texto;
    case TFieldType::ftDate:
    case TFieldType::ftDateTime: return TipoAuxiliar::Data;
    default: return TipoAuxiliar::Outro;
  }
}

bool CampoDeCodigo(const TField& f) {
  return f.FieldName().startsWith(QLatin1String("COD"), Qt::CaseInsensitive) && f.FieldName().size() > 3;
}

// The data set may take a value: the source edits by itself, or the data
// set is already editing or inserting.
TDataSet* DataSetEditavel(TDataSource* fonte) {
  TDataSet* ds = fonte ? fonte->DataSet() : nullptr;
  if (!ds || !ds->Active()) return nullptr;
  const bool editando = ds->Editando();
  return fonte->AutoEdit || editando ? ds : nullptr;
}

void Editar(TDataSet& ds) {
  if (ds.State() == TDataSetState::dsBrowse) ds.Edit();
}

// The field takes a value handed back by an aid (nothing when the aid
// gave nothing, as when it was already open).
void Gravar(TDataSet& ds, TField& f, const QString& valor, bool vazioLimpa) {
  if (valor.isEmpty() && !vazioLimpa) return;
  Editar(ds);
  if (valor.isEmpty()) f.Clear();
  else f.SetAsString(valor);
}

// A box whose field is no "Cod..." may still take its value from a
// lookup: the box names the lookup's table (a vehicle's plate).
bool CaixaComPesquisa(const QWidget* controle, const TField& f) {
  return CampoDeCodigo(f) || !controle->property(PropriedadeTabelaPesquisa).toString().isEmpty();
}

void AjudarCampo(QWidget* controle, TDataSet& ds, TField& f, const QString& texto) {
  const TipoAuxiliar t = TipoDoCampo(f);
  if (CaixaComPesquisa(controle, f) && (t == TipoAuxiliar::Inteiro || t == TipoAuxiliar::Real || t == TipoAuxiliar::Texto)) {
    Gravar(ds, f, PesquisarTabela(controle), true);
  } else if (t == TipoAuxiliar::Inteiro || t == TipoAuxiliar::Real) {
    Editar(ds);
    Gravar(ds, f, AbrirCalculadora(texto), false);
  } else if (t == TipoAuxiliar::Data) {
    Editar(ds);
    Gravar(ds, f, AbrirCalendario(texto), false);
  }
}

// A code edit: the lookup; a list ending in "," collects one more code.
void PesquisarCodigo(QLineEdit& e) {
  const QString antes = e.text();
  const QString atual = antes.trimmed();
  const QString r = PesquisarTabela(&e);
  if (atual.endsWith(u','))
    e.setText(r == antes ? atual : atual + r);   // a cancelled lookup gives the text back unchanged
  else
    e.setText(r);
  e.setCursorPosition(100);
}

bool EdicaoSimples(QWidget* c) { return qobject_cast<QLineEdit*>(c) && !qobject_cast<TDBEdit*>(c); }

// Plain, numeric and barcode edits; false when the control is none of them
// or the rule for them did not apply.
bool AjudarEdicao(QLineEdit& e) {
  auto* busca = qobject_cast<tEditFind*>(e.parentWidget());
  if (e.text().startsWith(u'#')) {
    e.setText(PesquisarTabela(&e));
    return true;
  }
  const QString nome = e.objectName();
  if ((nome.startsWith(QLatin1String("ECOD"), Qt::CaseInsensitive) && nome.size() > 4) ||
      (busca && !busca->Tabela().isEmpty())) {
    PesquisarCodigo(e);
    return true;
  }
  return false;
}

void AjudarOutro(QWidget* c) {
  auto* e = qobject_cast<QLineEdit*>(c);
  if (!EdicaoSimples(c)) return;
  const QString nome = c->objectName();
  auto contem = [&](const char* parte) { return nome.contains(QLatin1String(parte), Qt::CaseInsensitive); };
  QString r;
  if (contem("VLR") || contem("QUA") || contem("VAL")) r = AbrirCalculadora(e->text());
  else if (contem("DAT")) r = AbrirCalendario(e->text());
  else return;
  if (!r.isEmpty()) e->setText(r);
}

}  // namespace

void AbrirAuxiliarCampoPadrao(QWidget* c) {
  if (!c) return;
  auto* e = qobject_cast<QLineEdit*>(c);
  if (e && e->isReadOnly()) return;
  if (EdicaoSimples(c) && e->toolTip().startsWith(u'@')) {
    e->setText(PesquisarTabela(c));
    return;
  }
  if (EdicaoSimples(c) && AjudarEdicao(*e)) return;
  if (auto* d = qobject_cast<TDBEdit*>(c)) {
    TDataSet* ds = DataSetEditavel(d->DataSource());
    if (ds && d->Field() && !d->ReadOnly()) AjudarCampo(c, *ds, *d->Field(), d->text());
    return;
  }
  if (auto* g = qobject_cast<TDBGrid*>(c)) {
    TDataSet* ds = DataSetEditavel(g->DataSource());
    TField* f = g->SelectedField();
    if (ds && !g->ReadOnly() && f) AjudarCampo(c, *ds, *f, f->AsString());
    return;
  }
  AjudarOutro(c);
}

void PreencherDataAtualPadrao(QWidget* c) {
  if (!c) return;
  const QString hoje = Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy"));
  TField* f = nullptr;
  TDataSet* ds = nullptr;
  if (auto* d = qobject_cast<TDBEdit*>(c)) {
    if (!d->ReadOnly()) {
      ds = DataSetEditavel(d->DataSource());
      f = d->Field();
    }
  } else if (auto* g = qobject_cast<TDBGrid*>(c)) {
    if (!g->ReadOnly()) {
      ds = DataSetEditavel(g->DataSource());
      f = g->SelectedField();
    }
  } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
    if (!e->isReadOnly() && e->objectName().contains(QLatin1String("DAT"), Qt::CaseInsensitive)) e->setText(hoje);
    return;
  }
  if (ds && f && TipoDoCampo(*f) == TipoAuxiliar::Data) Gravar(*ds, *f, hoje, false);
}

void InstalarAuxiliaresCampoPadrao() {
  InstalarAuxiliaresCampo({AbrirAuxiliarCampoPadrao, PreencherDataAtualPadrao});
}
