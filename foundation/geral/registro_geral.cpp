#include "foundation/geral/registro_geral.h"

#include "foundation/geral/cadgen.h"
#include "foundation/geral/mcricam.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"

void RegistrarFormulariosGeral() {
  RegistrarFormulario<tcadGen>();
  RegistrarFormulario<TmovCriCam>();
}

void AlternarEditandoLayout() { EditandoLayout = !EditandoLayout; }
