// The exchange through which a lookup opens a register and gets the chosen
// value back (fields of Pg): the lookup names the register (gAbrirQuem), the
// value and field it searched (gValorProcurado, gCampoProcurado) and whether
// to insert (gAbrirInserir); the register pre-fills a new record, keeps the
// field in gCampoUsadoFind, and on closing puts the field's value back into
// gValorProcurado and sets gFechouCadastro.
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/formulario_cadastro.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_partes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/form.h"

namespace {
// The searched value into the new record, when the data set has the field.
// The field is kept even when nothing was searched: "Inserir" on an empty
// lookup must still get the new record's key back, or the lookup never
// shows what was just registered.
void PreencherProcurado(TDataSet* ds) {
  if (!ds || ds->State() != TDataSetState::dsInsert) return;
  if (Pg.gCampoProcurado.isEmpty()) return;
  Pg.gCampoUsadoFind = Pg.gCampoProcurado;
  Pg.gCampoProcurado.clear();
  if (Pg.gValorProcurado.isEmpty()) return;
  try {
    if (TField* f = ds->FindField(CampoDaBusca(Pg.gCampoUsadoFind))) f->SetAsString(Pg.gValorProcurado);
  } catch (const std::exception&) {
    // A value the field cannot take is left out; the person types it.
  }
}
}  // namespace

void AtenderPedidoDaBusca(TForm& form) {
  tNavigatorNew* nav = Navegador(form);
  if (!nav) return;
  if (!Pg.gAbrirQuem.isEmpty()) {
    Pg.gAbrirQuem.clear();
    TDataSet* ds = DataSetPrincipal(form);
    if (Pg.gAbrirInserir && form.Tag() != 1) {
      // The searched value goes in with the new record's defaults: filled
      // in for the person, it is no typing of his that Escape would ask
      // about.
      const TDataSet::Evento aposInserir = ds ? ds->AfterInsert : TDataSet::Evento();
      if (ds)
        ds->AfterInsert = [aposInserir](TDataSet& d) {
          if (aposInserir) aposInserir(d);
          PreencherProcurado(&d);
        };
      try {
        nav->Insert();
      } catch (const std::exception&) {
        // The register opens browsing instead.
      }
      if (ds) ds->AfterInsert = aposInserir;
    }
    PreencherProcurado(ds);
  }
  GravarComunicacao();
}

void DevolverValorABusca(TForm& form) {
  const TDataSource* dsp = FonteDados(form);
  const TDataSet* ds = dsp ? dsp->DataSet() : nullptr;
  if (!ds || ds->FieldCount() == 0) return;
  if (const TField* f = ds->FindField(CampoDaBusca(Pg.gCampoUsadoFind)); f && !Pg.gCampoUsadoFind.isEmpty())
    Pg.gValorProcurado = f->AsString();
  Pg.gFechouCadastro = true;
  Pg.gAbrirInserir = false;
  GravarComunicacao();
}

void EncerrarPedidoNaoAtendido() {
  if (Pg.gAbrirQuem.isEmpty()) return;
  Pg.gAbrirQuem.clear();
  Pg.gCampoProcurado.clear();
  Pg.gAbrirInserir = false;
  Pg.gFechouCadastro = true;
  GravarComunicacao();
}
