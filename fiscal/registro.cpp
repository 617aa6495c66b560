#include "fiscal/registro.h"

// The ICMS/IPI generator form joins here once its file carries every block;
// until then its menu row stays hidden.
void RegistrarFormulariosFiscais() {}
