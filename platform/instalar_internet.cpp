// InstalarServicosInternet (declared in curl_transferencias.h).
#include "platform/curl_transferencias.h"
#include "platform/rede_qt.h"

void InstalarServicosInternet() {
  static TransferenciasCurl transferencias;
  static ServicosRedeQt rede;
  InstalarTransferencias(&transferencias);
  InstalarServicosRede(&rede);
}
