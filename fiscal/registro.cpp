#include "fiscal/registro.h"

#include "fiscal/sped/contribuicoes/mpiscof.h"
#include "foundation/ui/registro.h"

// The ICMS/IPI generator stays unregistered, and its menu row hidden, until
// the file carries its transport, settlement and stock blocks: a file without
// them would be refused by the tax authority.
void RegistrarFormulariosFiscais() { RegistrarFormulario<TMovPisCof>(); }
