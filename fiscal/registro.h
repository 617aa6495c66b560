#pragma once
// The fiscal books' forms, registered by class name (the program's assembly
// calls it with the other subsystems').
void RegistrarFormulariosFiscais();
