#include "invoicing/nfe/enviar_nota.h"

DesfechoDocumentoEnvio DesfechoDocumento(int cStat, bool confirmada, int cStatLote) {
  switch (cStat) {
    case 110:
    case 301:
    case 302:
    case 303:
      return {DesfechoEnvio::Denegada, false};
    default:
      break;
  }
  if (confirmada) return {DesfechoEnvio::Autorizada, false};
  if (cStat != 0) return {DesfechoEnvio::Recusada, false};
  const bool loteRecusado = cStatLote == 243 || cStatLote == 114 || cStatLote == 108 || cStatLote == 109;
  return {loteRecusado ? DesfechoEnvio::Recusada : DesfechoEnvio::Inalterada, true};
}
