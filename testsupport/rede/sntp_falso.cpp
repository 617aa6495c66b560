#include "testsupport/rede/sntp_falso.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtEndian>

namespace {
constexpr quint64 kSegundos1900a1970 = 2208988800ULL;

QByteArray CarimboNtp(const QDateTime& hora) {
  const quint64 ms = static_cast<quint64>(hora.toMSecsSinceEpoch()) + kSegundos1900a1970 * 1000;
  const quint64 carimbo = ((ms / 1000) << 32) | (((ms % 1000) << 32) / 1000);
  QByteArray b(8, '\0');
  qToBigEndian(carimbo, reinterpret_cast<uchar*>(b.data()));
  return b;
}

QByteArray Resposta(const QByteArray& pedido, const QDateTime& hora) {
  QByteArray r(48, '\0');
  r[0] = 0x24;  // no leap warning, version 4, server
  r[1] = 1;     // stratum 1
  const QByteArray carimbo = CarimboNtp(hora);
  r.replace(24, 8, pedido.mid(40, 8));   // originate: the client's transmit
  r.replace(32, 8, carimbo);
  r.replace(40, 8, carimbo);
  return r;
}
}  // namespace

SntpFalso::SntpFalso(QDateTime hora) : hora_(std::move(hora)) {
  fio_.Iniciar([this](QObject& contexto) {
    auto* socket = new QUdpSocket(&contexto);
    socket->bind(QHostAddress::LocalHost, 0);
    porta_ = socket->localPort();
    QObject::connect(socket, &QUdpSocket::readyRead, socket, [this, socket] {
      while (socket->hasPendingDatagrams()) {
        const QNetworkDatagram d = socket->receiveDatagram();
        ++pedidos_;
        socket->writeDatagram(Resposta(d.data(), hora_), d.senderAddress(), static_cast<quint16>(d.senderPort()));
      }
    });
  });
}

QString SntpFalso::Servidor() const { return QStringLiteral("127.0.0.1:") + QString::number(porta_); }
