#pragma once
// A server named the way the installation writes it: "host" or
// "host:porta" (the port of a name without one is the protocol's default).
#include <QString>

struct EnderecoServidor {
  QString host;
  int porta = 0;
};

EnderecoServidor SepararServidor(const QString& texto, int portaPadrao);
