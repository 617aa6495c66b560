// The workstation's name and address.
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <QSysInfo>

#include "foundation/geral/banco.h"

// At most 15 characters, as workstation names always were on the network.
QString RetornaNomeComputador() { return QSysInfo::machineHostName().left(15); }

// The first IPv4 address the host name resolves to; empty when it resolves
// to none.
QString RetornaIpComputador() {
  const QByteArray nome = QSysInfo::machineHostName().toLocal8Bit();
  addrinfo pedido{};
  pedido.ai_family = AF_INET;
  pedido.ai_socktype = SOCK_STREAM;
  addrinfo* resposta = nullptr;
  if (nome.isEmpty() || getaddrinfo(nome.constData(), nullptr, &pedido, &resposta) != 0 || !resposta) return {};
  const auto* endereco = reinterpret_cast<const sockaddr_in*>(resposta->ai_addr);
  const auto* b = reinterpret_cast<const unsigned char*>(&endereco->sin_addr.s_addr);
  const QString ip = QStringLiteral("%1.%2.%3.%4").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]);
  freeaddrinfo(resposta);
  return ip;
}
