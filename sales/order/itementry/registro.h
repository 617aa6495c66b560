#pragma once
// The item dialog and the small sale dialogs, registered by class name.
void RegistrarFormulariosEntradaItens();
