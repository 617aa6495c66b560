#pragma once
// The events of an SMTP or POP3 exchange read off libcurl's callbacks: the
// debug lines (only the server's answers to RCPT, the TLS session and the
// connection, never what the client sends at login), the sockets made and
// the bytes moved.  Private to the e-mail transfers.
#include <QString>

#include "foundation/internet/email_tipos.h"
#include "platform/curl_comum.h"

namespace curl {

class EventosEmail {
public:
  explicit EventosEmail(OuvinteEmail ouvinte) : ouvinte_(std::move(ouvinte)) {}

  // Hangs the callbacks on the handle.
  void Ligar(CURL* c);
  void Emitir(EventoEmail::Tipo tipo, const QString& texto = {}, qint64 bytes = 0) const;
  void Trabalho(qint64 bytes) const { Emitir(EventoEmail::Tipo::Trabalho, {}, bytes); }

  bool UsouTls() const { return usouTls_; }
  bool RecusouDestinatario() const { return recusados_ > 0; }
  // The events a failed exchange implies (refused certificate, no TLS...).
  void Falha(CURLcode codigo) const;

private:
  static int Depurar(CURL*, curl_infotype tipo, char* dados, size_t n, void* usuario);
  static int OpcoesSocket(void* usuario, curl_socket_t, curlsocktype);
  void Linha(curl_infotype tipo, const QString& linha);

  OuvinteEmail ouvinte_;
  QString destinatarioPendente_;
  bool usouTls_ = false;
  int recusados_ = 0;
};

}  // namespace curl
