#pragma once
// Registers every form of the shell for CriarFormulario: the login forms
// (RegistrarFormulariosLogin), the user register TcadUsu and the
// implementation checklist TcadCliNov.  main() calls
// it once, before the main window.
void RegistrarFormulariosShell();
