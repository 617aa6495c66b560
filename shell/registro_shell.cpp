// The forms of the shell, by class name.
#include "shell/registro_shell.h"

#include "foundation/ui/registro.h"
#include "shell/cadpat.h"
#include "shell/cadpesvol.h"
#include "shell/cadreg.h"
#include "shell/backups.h"
#include "shell/cadusu.h"
#include "shell/cclinov.h"
#include "shell/form1teste1.h"
#include "shell/movclidev.h"
#include "shell/movlib.h"
#include "shell/movsql.h"
#include "shell/registro_login.h"
#include "shell/relage.h"

void RegistrarFormulariosShell() {
  RegistrarFormulariosLogin();
  RegistrarFormulario<TcadUsu>();
  RegistrarFormulario<TcadCliNov>();
  RegistrarFormulario<TMovCliDev>();
  RegistrarFormulario<TmovLib>();
  RegistrarFormulario<TRelAge>();
  RegistrarFormulario<TForm1Teste1>();
  RegistrarFormulario<tcadReg>();
  RegistrarFormulario<TCadPesVol>();
  RegistrarFormulario<tCadPat>();
  RegistrarFormulario<tMovSql>();
  RegistrarFormulario<TFormBackups>();
}
