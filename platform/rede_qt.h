#pragma once
// The workstation's network through Qt: the connection state
// (QNetworkInformation on the application's thread, else a network
// interface other than loopback that is up) and SNTP (RFC 4330) on a UDP
// socket.
#include "foundation/internet/rede.h"

class ServicosRedeQt : public ServicosRede {
public:
  bool Conectado() override;
  bool HoraSntp(const QString& host, int porta, int esperaMs, QDateTime& hora) override;
};
