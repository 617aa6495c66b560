#pragma once
// The scale on a serial line: it sends weight frames without being asked;
// the station keeps what arrives as text and reads the weight from it
// (production/orders/pesagem.h).
#include <QObject>
#include <QString>
#include <memory>

class QSerialPort;

// The device of a configured port name: "COMn" is the n-th serial port
// (/dev/ttyS<n-1>), any other name is taken as a device path.
QString DispositivoPortaSerial(const QString& porta);

class BalancaSerial : public QObject {
  Q_OBJECT
public:
  explicit BalancaSerial(QObject* dono = nullptr);
  ~BalancaSerial() override;

  // Opens the port (closing it first) at 9600 baud, 7 data bits, even
  // parity, 2 stop bits, no flow control.  False with the reason when the
  // port could not be opened or set.
  bool Abrir(const QString& porta, QString& erro);
  void Fechar();
  bool Aberta() const;
  // The open port itself, for a look at its settings.
  const QSerialPort* Porta() const { return porta_.get(); }

Q_SIGNALS:
  // Characters that arrived, as text.
  void Recebido(const QString& texto);
  // The open port failed (the device went away, a read error): its reason,
  // once per failure; the port is left open for the owner to close.
  void Falhou(const QString& erro);

private:
  void Ler();
  void Erro(int codigo);

  std::unique_ptr<QSerialPort> porta_;
};
