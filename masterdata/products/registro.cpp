#include "masterdata/products/registro.h"

#include "foundation/ui/registro.h"
#include "masterdata/products/cadmer.h"
#include "masterdata/products/movdevaut.h"
#include "masterdata/products/movinscodbar.h"
#include "masterdata/products/movinspadmer.h"

void RegistrarFormulariosProdutos() {
  RegistrarFormulario<TmovInsPadMer>();
  RegistrarFormulario<TmovInsCodBar>();
  RegistrarFormulario<TmovDevAut>();
  RegistrarFormulario<tcadMer>();
}
