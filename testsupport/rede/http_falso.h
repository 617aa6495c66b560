#pragma once
// An HTTP/1.1 server of a test (plain, or TLS with CertificadoLocal()):
// files at paths, any method; every request recorded; a path may be made
// silent (the request is read and never answered).  Unknown paths: 404.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <vector>

#include "testsupport/rede/servidor_falso.h"

class ServidorHttpFalso : public ServidorTcpFalso {
public:
  struct Pedido {
    QByteArray metodo;
    QByteArray caminho;            // as requested, query included
    QList<QByteArray> cabecalhos;  // "Nome: valor" lines
    QByteArray corpo;
    QByteArray Cabecalho(const QByteArray& nome) const;   // the value; empty when absent
  };

  explicit ServidorHttpFalso(bool tls = false);
  ~ServidorHttpFalso() override;

  void Servir(const QString& caminho, const QByteArray& corpo,
              const QByteArray& tipo = QByteArrayLiteral("application/octet-stream"));
  void Silenciar(const QString& caminho);
  // "http://127.0.0.1:<port>" (https with TLS) + caminho.
  QString Url(const QString& caminho) const;
  std::vector<Pedido> Pedidos() const;

protected:
  void NovaConexao(QTcpSocket& socket) override;

private:
  struct Resposta {
    QByteArray corpo;
    QByteArray tipo;
  };
  // A whole request in buffer: recorded and answered; false while incomplete.
  bool Atender(QTcpSocket& socket, QByteArray& buffer);

  bool tls_;
  QHash<QByteArray, Resposta> respostas_;
  QSet<QByteArray> silenciosos_;
  std::vector<Pedido> pedidos_;
};
