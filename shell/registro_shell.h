#pragma once
// Registers every form of the shell for CriarFormulario: the login forms
// (RegistrarFormulariosLogin), the user register TcadUsu, the
// implementation checklist TcadCliNov, the supervisor release TMovCliDev and
// its queue TmovLib, the agenda report TRelAge, the keypad TForm1Teste1,
// the small registers tcadReg, TCadPesVol and tCadPat, and the SQL console
// tMovSql.  main() calls
// it once, before the main window.
void RegistrarFormulariosShell();
