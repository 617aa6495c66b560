#include "foundation/geral/criar_formulario.h"

#include <QApplication>
#include <QWidget>

#include "foundation/geral/ativar_formulario.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/ui/filtro_formulario.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "foundation/ui/teclas_formulario.h"

namespace {
// Marks the forms created here: they belong to the application.
const char* const kDaAplicacao = "CriadoPelaAplicacao";

bool DaAplicacao(const TForm* f) { return f->property(kDaAplicacao).toBool(); }
}  // namespace

std::vector<TForm*> FormulariosDaAplicacao() {
  std::vector<TForm*> formularios;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* f = qobject_cast<TForm*>(w); f && !FormularioDe(f->parent())) formularios.push_back(f);
  return formularios;
}

void AnexarManipuladores(TForm& f) {
  if (!f.OnActivate) f.OnActivate = AtivarFormulario;
  if (!f.OnClose) f.OnClose = SalvarEstadoFormulario;
  AnexarTeclasFormulario(f);
  InstalarFiltroFormulario(f);
}

TForm* CriarFormulario(const QString& classe) {
  TForm* novo = CriarPorClasse(classe);
  if (!novo) return nullptr;
  novo->setProperty(kDaAplicacao, true);
  for (TForm* f : FormulariosDaAplicacao())
    if (DaAplicacao(f)) AnexarManipuladores(*f);
  return novo;
}
