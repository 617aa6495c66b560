#include "foundation/sessao/certificado_testado.h"

bool gCertificadoTestado = false;
