#pragma once
// A POP3 mailbox of a test: USER/PASS (one account), CAPA refused (so no
// STLS), STAT, LIST, TOP, RETR, DELE, RSET, NOOP, QUIT.  Deletions take
// effect at QUIT, as on a real server.  Messages are kept in the order
// added (number 1 is the oldest).
#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

#include "testsupport/rede/servidor_falso.h"

class Pop3Falso : public ServidorTcpFalso {
public:
  Pop3Falso(QByteArray usuario, QByteArray senha);
  ~Pop3Falso() override;

  void Adicionar(const QByteArray& mensagem);   // a whole message, CR LF lines
  std::vector<QByteArray> Mensagens() const;     // those on the server now
  QList<QByteArray> Comandos() const;            // what the client sent (PASS without its value)
  QString Servidor() const;                      // "127.0.0.1:<port>"

protected:
  void NovaConexao(QTcpSocket& socket) override;

private:
  struct Sessao;
  QByteArray Responder(Sessao& s, const QByteArray& linha, bool& fim);
  QByteArray Listar(const Sessao& s) const;
  QByteArray Conteudo(int numero, int linhasCorpo) const;   // -1: all

  QByteArray usuario_;
  QByteArray senha_;
  std::vector<QByteArray> mensagens_;
  QList<QByteArray> comandos_;
};
