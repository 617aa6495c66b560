#pragma once
// Registers every form of the shell for CriarFormulario: the login forms
// (RegistrarFormulariosLogin) and the user register TcadUsu.  main() calls
// it once, before the main window.
void RegistrarFormulariosShell();
