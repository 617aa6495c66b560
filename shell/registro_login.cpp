// The login, password-change and database-chooser forms, by class name.
#include "shell/registro_login.h"

#include "foundation/ui/registro.h"
#include "shell/abrir.h"
#include "shell/cad_senh.h"
#include "shell/getsen.h"

void RegistrarFormulariosLogin() {
  RegistrarFormulario<TfGetSen>();
  RegistrarFormulario<Tcadsenha>();
  RegistrarFormulario<TfAbr>();
}
