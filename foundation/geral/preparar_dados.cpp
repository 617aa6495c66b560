// The data of a record form at set-up: data sets bound and opened, edits
// sized, labels captioned, the record the user left.
#include <QLabel>
#include <memory>

#include "foundation/componente.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/dicionario/rotulos.h"
#include "foundation/geral/campos_dinamicos.h"
#include "foundation/geral/formulario_cadastro.h"
#include "foundation/geral/obrigatorios_modelo.h"
#include "foundation/geral/preparar_partes.h"
#include "foundation/geral/registro_ativo.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/form.h"
#include "foundation/ui/novolabe.h"

namespace {
const QString kFiltroVazio = QStringLiteral("cod = -1");

std::vector<TDataSet*> DataSets(const TForm& form) {
  std::vector<TDataSet*> r;
  for (QObject* c : Componentes(&form))
    if (auto* ds = qobject_cast<TDataSet*>(c)) r.push_back(ds);
  return r;
}

// A table opens without its order (put back afterwards); a data set
// designed to show nothing until set up ("cod = -1") shows the active records.
void AbrirComCuidado(TDataSet* ds) {
  const bool tabela = ds->TipoDataSet() == TDataSet::Tipo::Tabela;
  const QString ordem = ds->IndexFieldNames();
  if (tabela) ds->SetIndexFieldNames(QString());
  ds->Open();
  if (tabela) ds->SetIndexFieldNames(ordem);
  if (ds->Filter().trimmed().compare(kFiltroVazio, Qt::CaseInsensitive) == 0) {
    ds->SetFilter(kFiltroAtivos);
    ds->SetFiltered(true);
  }
}

// Tag 1 or 3: left closed; above 0: opened; 0: opened with care.
void AbrirPorTag(TDataSet* ds) {
  const int tag = ds->tag();
  if (tag == 1 || tag == 3 || tag < 0) return;
  if (tag > 0)
    ds->Open();
  else
    AbrirComCuidado(ds);
}

// The field's size; no limit when the data set lacks the field.
void DimensionarEdit(TDBEdit* e) {
  try {
    const TField* f = e->Field();
    e->setMaxLength(f && f->Size() > 0 ? f->Size() : 32767);
  } catch (const std::exception&) {
    // A size that cannot be read leaves the edit as designed.
  }
}

void RotularAoAbrir(TDataSet* ds) {
  auto ligacao = std::make_shared<QMetaObject::Connection>();
  *ligacao = QObject::connect(ds, &TDataSet::estadoMudou, ds, [ds, ligacao] {
    if (!ds->Active()) return;
    QObject::disconnect(*ligacao);
    CarregarRotulosCampos(ds);
  });
}

// The main data set's required fields, once it is open (it may open later
// than the set-up): the table's own (obrigatorios_modelo.h), whatever the
// switches, and those the dictionary declares, as its switch says.  The
// close's post and every other post of the register run that check.
void MarcarObrigatorios(TDataSet* ds, const QString& tabela, const QStringList& declarados) {
  if (!ds) return;
  const auto aplicar = [ds, tabela, declarados] {
    AplicarObrigatoriosDoModelo(*ds, tabela);
    AplicarObrigatorios(*ds, declarados);
  };
  if (ds->Active()) {
    aplicar();
    return;
  }
  auto ligacao = std::make_shared<QMetaObject::Connection>();
  *ligacao = QObject::connect(ds, &TDataSet::estadoMudou, ds, [ds, aplicar, ligacao] {
    if (!ds->Active()) return;
    QObject::disconnect(*ligacao);
    aplicar();
  });
}

void LegendaAutomatica(tNovoLabel* l, const QString& tabela, const TIni& dicionario) {
  if (l->Caption() != QLatin1String("@AUTO")) return;
  auto* edit = qobject_cast<TDBEdit*>(l->FocusControl());
  if (!edit) return;
  const QString legenda = dicionario.ReadString(tabela + QStringLiteral(".displaylabel"), edit->DataField()).trimmed();
  l->SetCaption(legenda.endsWith(u':') ? legenda : legenda + u':');   // a caption with its colon gets no second one
}
}  // namespace

void LigarDadosFormulario(TForm& form) {
  for (TDataSet* ds : DataSets(form)) {
    ds->Close();
    ds->SetConnection(Conexao);
  }
}

void AbrirDadosFormulario(TForm& form, const QString& tabela, const TIni& dicionario) {
  for (QObject* c : Componentes(&form)) {
    if (auto* ds = qobject_cast<TDataSet*>(c))
      AbrirPorTag(ds);
    else if (NomeClasse(c) == QLatin1String("TDBEdit"))
      DimensionarEdit(static_cast<TDBEdit*>(c));
    else if (auto* l = qobject_cast<tNovoLabel*>(c))
      LegendaAutomatica(l, tabela, dicionario);
  }
  // Every data set's fields take their dictionary captions, so that each
  // grid of the form (not only the main one) shows titles; one the form
  // opens later (a detail list, a query with parameters) takes them when it
  // first opens: its fields are kept from then on.
  for (TDataSet* ds : DataSets(form)) {
    if (ds->Active())
      CarregarRotulosCampos(ds, dicionario);
    else
      RotularAoAbrir(ds);
  }
  if (!tabela.isEmpty())
    MarcarObrigatorios(DataSetPrincipal(form), tabela, dicionario.ReadSection(tabela + QStringLiteral(".obrigatorio")));
}

// A table with an index on "cod" (or a query) goes to the saved "cod"; then
// the saved order comes back.  Whatever fails here leaves the form as opened.
void RestaurarRegistro(TForm& form, const TIni& config, const QString& secao) {
  const TDataSource* dsp = FonteDados(form);
  TDataSet* ds = dsp ? dsp->DataSet() : nullptr;
  if (!ds || !ds->Active()) return;
  const QString codigo = config.ReadString(secao, QStringLiteral("p.CodigoAtual"));
  try {
    if (auto* t = qobject_cast<Tabela*>(ds)) {
      for (const Tabela::IndexDef& i : t->IndexDefs())
        if (i.Fields.compare(QLatin1String("cod"), Qt::CaseInsensitive) == 0) {
          t->SetIndexFieldNames(QStringLiteral("cod"));
          if (!codigo.isEmpty()) t->FindKey({codigo});
          break;
        }
    } else {
      ds->SetIndexFieldNames(QStringLiteral("cod"));
      if (!codigo.isEmpty()) ds->Locate(QStringLiteral("cod"), codigo);
    }
  } catch (const std::exception&) {
  }
  const QString ordem = config.ReadString(secao, QStringLiteral("p.IndexFieldNames"));
  try {
    if (!ordem.isEmpty()) ds->SetIndexFieldNames(ordem);
  } catch (const std::exception&) {
  }
}
