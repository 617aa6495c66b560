#include "testsupport/rede/http_falso.h"

#include <QTcpSocket>
#include <memory>

#include "testsupport/rede/certificado_teste.h"

QByteArray ServidorHttpFalso::Pedido::Cabecalho(const QByteArray& nome) const {
  for (const QByteArray& c : cabecalhos) {
    const qsizetype doisPontos = c.indexOf(':');
    if (doisPontos > 0 && c.left(doisPontos).trimmed().compare(nome, Qt::CaseInsensitive) == 0)
      return c.mid(doisPontos + 1).trimmed();
  }
  return {};
}

ServidorHttpFalso::ServidorHttpFalso(bool tls) : tls_(tls) { Iniciar(tls ? &CertificadoLocal() : nullptr); }

ServidorHttpFalso::~ServidorHttpFalso() { Parar(); }

void ServidorHttpFalso::Servir(const QString& caminho, const QByteArray& corpo, const QByteArray& tipo) {
  QMutexLocker trava(&mutex_);
  respostas_.insert(caminho.toUtf8(), {corpo, tipo});
}

void ServidorHttpFalso::Silenciar(const QString& caminho) {
  QMutexLocker trava(&mutex_);
  silenciosos_.insert(caminho.toUtf8());
}

QString ServidorHttpFalso::Url(const QString& caminho) const {
  return (tls_ ? QStringLiteral("https://127.0.0.1:") : QStringLiteral("http://127.0.0.1:")) + QString::number(Porta()) +
         caminho;
}

std::vector<ServidorHttpFalso::Pedido> ServidorHttpFalso::Pedidos() const {
  QMutexLocker trava(&mutex_);
  return pedidos_;
}

void ServidorHttpFalso::NovaConexao(QTcpSocket& socket) {
  auto buffer = std::make_shared<QByteArray>();
  QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this, &socket, buffer] {
    *buffer += socket.readAll();
    Atender(socket, *buffer);
  });
}

bool ServidorHttpFalso::Atender(QTcpSocket& socket, QByteArray& buffer) {
  const qsizetype fimCabecalho = buffer.indexOf("\r\n\r\n");
  if (fimCabecalho < 0) return false;
  QList<QByteArray> linhas = buffer.left(fimCabecalho).split('\n');
  const QList<QByteArray> inicio = linhas.takeFirst().trimmed().split(' ');
  Pedido p{inicio.value(0), inicio.value(1), {}, {}};
  for (const QByteArray& l : linhas) p.cabecalhos << l.trimmed();
  const qsizetype tamanho = p.Cabecalho("Content-Length").toLongLong();
  if (buffer.size() < fimCabecalho + 4 + tamanho) return false;
  p.corpo = buffer.mid(fimCabecalho + 4, tamanho);
  buffer.clear();

  const QByteArray caminho = p.caminho.split('?').value(0);
  QMutexLocker trava(&mutex_);
  pedidos_.push_back(p);
  if (silenciosos_.contains(caminho)) return true;
  const auto r = respostas_.constFind(caminho);
  const QByteArray resposta =
      r == respostas_.cend()
          ? QByteArrayLiteral("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
          : "HTTP/1.1 200 OK\r\nContent-Type: " + r->tipo + "\r\nContent-Length: " + QByteArray::number(r->corpo.size()) +
                "\r\nConnection: close\r\n\r\n" + r->corpo;
  socket.write(resposta);
  socket.disconnectFromHost();
  return true;
}
