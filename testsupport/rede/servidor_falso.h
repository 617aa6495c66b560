#pragma once
// A TCP server of a test on 127.0.0.1, on a free port, running on a thread
// of its own (the code under test blocks the test's thread while it talks
// to it).  With a certificate it speaks TLS from the first byte.  A
// subclass answers each connection in NovaConexao (on the server's thread)
// and calls Parar() in its own destructor.
#include <QMutex>
#include <QString>
#include <functional>
#include <memory>

class QObject;
class QTcpServer;
class QTcpSocket;
class QThread;
struct CertificadoTeste;

// A thread with an event loop for a fake: montar builds the fake's objects
// as children of the context, on that thread; Parar deletes them there and
// ends the thread.
class FioServidor {
public:
  FioServidor();
  ~FioServidor();
  FioServidor(const FioServidor&) = delete;
  FioServidor& operator=(const FioServidor&) = delete;

  void Iniciar(const std::function<void(QObject& contexto)>& montar);
  void Parar();

private:
  std::unique_ptr<QThread> thread_;
  QObject* contexto_ = nullptr;
};

class ServidorTcpFalso {
public:
  virtual ~ServidorTcpFalso();
  ServidorTcpFalso(const ServidorTcpFalso&) = delete;
  ServidorTcpFalso& operator=(const ServidorTcpFalso&) = delete;

  quint16 Porta() const { return porta_; }

protected:
  ServidorTcpFalso() = default;
  // Starts the thread and listens; returns once the port is known.
  void Iniciar(const CertificadoTeste* tls = nullptr);
  void Parar();
  virtual void NovaConexao(QTcpSocket& socket) = 0;

  mutable QMutex mutex_;   // guards what the subclass records

private:
  FioServidor fio_;
  quint16 porta_ = 0;
};
