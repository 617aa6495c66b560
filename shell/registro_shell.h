#pragma once
// Registers every form of the shell for CriarFormulario: the login forms
// (RegistrarFormulariosLogin), the user register TcadUsu, the
// implementation checklist TcadCliNov and the SQL console tMovSql.  main() calls
// it once, before the main window.
void RegistrarFormulariosShell();
