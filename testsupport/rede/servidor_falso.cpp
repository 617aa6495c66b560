#include "testsupport/rede/servidor_falso.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include "testsupport/rede/certificado_teste.h"

namespace {
QSslConfiguration ConfiguracaoTls(const CertificadoTeste& c) {
  QFile cert(c.certificado);
  QFile chave(c.chave);
  cert.open(QIODevice::ReadOnly);
  chave.open(QIODevice::ReadOnly);
  QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
  conf.setLocalCertificate(QSslCertificate(&cert, QSsl::Pem));
  conf.setPrivateKey(QSslKey(&chave, QSsl::Ec, QSsl::Pem));
  conf.setPeerVerifyMode(QSslSocket::VerifyNone);
  return conf;
}
}  // namespace

FioServidor::FioServidor() = default;
FioServidor::~FioServidor() { Parar(); }

void FioServidor::Iniciar(const std::function<void(QObject& contexto)>& montar) {
  thread_ = std::make_unique<QThread>();
  contexto_ = new QObject;
  contexto_->moveToThread(thread_.get());
  thread_->start();
  QMetaObject::invokeMethod(contexto_, [this, &montar] { montar(*contexto_); }, Qt::BlockingQueuedConnection);
}

void FioServidor::Parar() {
  if (!thread_) return;
  // The fake's objects go on their own thread; then the thread.
  QMetaObject::invokeMethod(contexto_, [this] { qDeleteAll(contexto_->children()); }, Qt::BlockingQueuedConnection);
  thread_->quit();
  thread_->wait();
  thread_.reset();
  delete contexto_;
  contexto_ = nullptr;
}

ServidorTcpFalso::~ServidorTcpFalso() { Parar(); }

void ServidorTcpFalso::Iniciar(const CertificadoTeste* tls) {
  fio_.Iniciar([this, tls](QObject& contexto) {
    QTcpServer* servidor = nullptr;
    if (tls) {
      auto* s = new QSslServer(&contexto);
      s->setSslConfiguration(ConfiguracaoTls(*tls));
      servidor = s;
    } else {
      servidor = new QTcpServer(&contexto);
    }
    QObject::connect(servidor, &QTcpServer::pendingConnectionAvailable, servidor, [this, servidor] {
      while (QTcpSocket* s = servidor->nextPendingConnection()) NovaConexao(*s);
    });
    servidor->listen(QHostAddress::LocalHost, 0);
    porta_ = servidor->serverPort();
  });
}

void ServidorTcpFalso::Parar() { fio_.Parar(); }
