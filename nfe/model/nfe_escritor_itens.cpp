#include "nfe/model/nfe_escritor.h"

#include "nfe/model/nfe_documento.h"

void TNFeW::GerarGrupoDet() {}
