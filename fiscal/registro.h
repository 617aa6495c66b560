#pragma once
// The fiscal books' forms, registered by class name (the program's assembly
// calls it with the other subsystems').
void RegistrarFormulariosFiscais();
// The PIS/COFINS generator, registered apart until its file is whole.
void RegistrarGeradorPisCofins();
