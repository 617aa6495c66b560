// The forms of the shell, by class name.
#include "shell/registro_shell.h"

#include "foundation/ui/registro.h"
#include "shell/backups.h"
#include "shell/cadusu.h"
#include "shell/cclinov.h"
#include "shell/registro_login.h"

void RegistrarFormulariosShell() {
  RegistrarFormulariosLogin();
  RegistrarFormulario<TcadUsu>();
  RegistrarFormulario<TcadCliNov>();
  RegistrarFormulario<TFormBackups>();
}
