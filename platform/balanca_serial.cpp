#include "platform/balanca_serial.h"

#include <QRegularExpression>
#include <QSerialPort>

QString DispositivoPortaSerial(const QString& porta) {
  static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]*)$"), QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = com.match(porta.trimmed());
  if (m.hasMatch()) return QStringLiteral("/dev/ttyS") + QString::number(m.captured(1).toInt() - 1);
  return porta.trimmed();
}

BalancaSerial::BalancaSerial(QObject* dono) : QObject(dono), porta_(std::make_unique<QSerialPort>()) {
  connect(porta_.get(), &QSerialPort::readyRead, this, &BalancaSerial::Ler);
  connect(porta_.get(), &QSerialPort::errorOccurred, this,
          [this](QSerialPort::SerialPortError e) { Erro(static_cast<int>(e)); });
}

BalancaSerial::~BalancaSerial() = default;

bool BalancaSerial::Abrir(const QString& porta, QString& erro) {
  Fechar();
  porta_->setPortName(DispositivoPortaSerial(porta));
  // Set before opening: the port takes them as it opens.
  porta_->setBaudRate(QSerialPort::Baud9600);
  porta_->setDataBits(QSerialPort::Data7);
  porta_->setParity(QSerialPort::EvenParity);
  porta_->setStopBits(QSerialPort::TwoStop);
  porta_->setFlowControl(QSerialPort::NoFlowControl);
  if (!porta_->open(QIODevice::ReadWrite)) {
    erro = porta_->errorString();
    return false;
  }
  return true;
}

void BalancaSerial::Fechar() {
  if (porta_->isOpen()) porta_->close();
}

bool BalancaSerial::Aberta() const { return porta_->isOpen(); }

// Only an open port's failure is told: the opening reports its own, and a
// timeout is no fault of a port that nobody waits on.
void BalancaSerial::Erro(int codigo) {
  const auto e = static_cast<QSerialPort::SerialPortError>(codigo);
  if (e == QSerialPort::NoError || e == QSerialPort::TimeoutError || !porta_->isOpen()) return;
  const QString texto = porta_->errorString();
  porta_->clearError();
  Q_EMIT Falhou(texto);
}

void BalancaSerial::Ler() {
  // The scale speaks plain ASCII.
  const QByteArray dados = porta_->readAll();
  if (!dados.isEmpty()) Q_EMIT Recebido(QString::fromLatin1(dados));
}
