#pragma once
// Registers the login, password-change and database-chooser forms
// (TfGetSen, Tcadsenha, TfAbr) for CriarFormulario; main() calls it once.
void RegistrarFormulariosLogin();
