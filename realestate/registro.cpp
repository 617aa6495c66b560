#include "realestate/registro.h"

void RegistrarFormulariosImobiliaria() {}
