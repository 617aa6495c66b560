#include "platform/rede_qt.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostInfo>
#include <QNetworkDatagram>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QThread>
#include <QUdpSocket>
#include <QtEndian>

namespace {
constexpr int kTamanhoSntp = 48;
constexpr quint64 kSegundos1900a1970 = 2208988800ULL;

bool SistemaInformaConexao() {
  // The backend belongs to the application's thread.
  if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread()) return false;
  if (!QNetworkInformation::instance() &&
      !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
    return false;
  return QNetworkInformation::instance()->reachability() == QNetworkInformation::Reachability::Online;
}

bool InterfaceAtiva() {
  for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
    const auto f = i.flags();
    if (f.testFlag(QNetworkInterface::IsUp) && f.testFlag(QNetworkInterface::IsRunning) &&
        !f.testFlag(QNetworkInterface::IsLoopBack) && !i.addressEntries().isEmpty())
      return true;
  }
  return false;
}

QHostAddress ResolverHostSntp(const QString& host) {
  QHostAddress endereco;
  if (endereco.setAddress(host)) return endereco;
  const QList<QHostAddress> enderecos = QHostInfo::fromName(host).addresses();
  return enderecos.isEmpty() ? QHostAddress() : enderecos.first();
}

// An NTP timestamp (seconds since 1900 and a binary fraction) at p.
quint64 LerCarimbo(const QByteArray& b, int p) {
  return qFromBigEndian<quint64>(reinterpret_cast<const uchar*>(b.constData() + p));
}

QDateTime MomentoDe(quint64 carimbo) {
  const quint64 segundos = carimbo >> 32;
  const quint64 fracao = carimbo & 0xFFFFFFFFULL;
  const qint64 ms = static_cast<qint64>((segundos - kSegundos1900a1970) * 1000 + ((fracao * 1000) >> 32));
  return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// The checks of RFC 4330 on a server's answer to our request.
bool RespostaValida(const QByteArray& b, const QByteArray& pedido) {
  if (b.size() < kTamanhoSntp) return false;
  const int salto = (static_cast<uchar>(b[0]) >> 6) & 3;
  const int modo = static_cast<uchar>(b[0]) & 7;
  const int estrato = static_cast<uchar>(b[1]);
  return salto != 3 && modo == 4 && estrato != 0 && b.mid(24, 8) == pedido.mid(40, 8) && LerCarimbo(b, 40) != 0;
}

QByteArray PedidoSntp() {
  QByteArray pedido(kTamanhoSntp, '\0');
  pedido[0] = 0x23;  // no leap warning, version 4, client
  const quint64 agora = static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()) + kSegundos1900a1970 * 1000;
  const quint64 carimbo = ((agora / 1000) << 32) | (((agora % 1000) << 32) / 1000);
  qToBigEndian(carimbo, reinterpret_cast<uchar*>(pedido.data() + 40));
  return pedido;
}
}  // namespace

bool ServicosRedeQt::Conectado() { return SistemaInformaConexao() || InterfaceAtiva(); }

bool ServicosRedeQt::HoraSntp(const QString& host, int porta, int esperaMs, QDateTime& hora) {
  const QHostAddress endereco = ResolverHostSntp(host);
  if (endereco.isNull()) return false;
  QUdpSocket socket;
  const QByteArray pedido = PedidoSntp();
  if (socket.writeDatagram(pedido, endereco, static_cast<quint16>(porta)) != pedido.size()) return false;
  QDeadlineTimer prazo(esperaMs);
  while (!prazo.hasExpired() && socket.waitForReadyRead(static_cast<int>(prazo.remainingTime()))) {
    while (socket.hasPendingDatagrams()) {
      const QNetworkDatagram d = socket.receiveDatagram();
      if (d.senderPort() != porta || !RespostaValida(d.data(), pedido)) continue;
      hora = MomentoDe(LerCarimbo(d.data(), 40));
      return true;
    }
  }
  return false;
}
