#include "platform/curl_email_eventos.h"

#include <QStringList>

namespace curl {

void EventosEmail::Ligar(CURL* c) {
  curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
  curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, Depurar);
  curl_easy_setopt(c, CURLOPT_DEBUGDATA, this);
  curl_easy_setopt(c, CURLOPT_SOCKOPTFUNCTION, OpcoesSocket);
  curl_easy_setopt(c, CURLOPT_SOCKOPTDATA, this);
}

void EventosEmail::Emitir(EventoEmail::Tipo tipo, const QString& texto, qint64 bytes) const {
  if (!ouvinte_) return;
  EventoEmail e;
  e.tipo = tipo;
  e.texto = texto;
  e.bytes = bytes;
  ouvinte_(e);
}

void EventosEmail::Falha(CURLcode codigo) const {
  using T = EventoEmail::Tipo;
  if (codigo == CURLE_PEER_FAILED_VERIFICATION) Emitir(T::CertificadoRecusado);
  else if (codigo == CURLE_USE_SSL_FAILED) Emitir(T::TlsIndisponivel);
  else if (codigo == CURLE_SSL_CONNECT_ERROR) Emitir(T::TlsNegociacaoFalhou, QString::fromUtf8(curl_easy_strerror(codigo)));
}

int EventosEmail::OpcoesSocket(void* usuario, curl_socket_t, curlsocktype) {
  const auto* e = static_cast<EventosEmail*>(usuario);
  e->Emitir(EventoEmail::Tipo::AntesLigar);
  e->Emitir(EventoEmail::Tipo::DepoisLigar);
  return CURL_SOCKOPT_OK;
}

int EventosEmail::Depurar(CURL*, curl_infotype tipo, char* dados, size_t n, void* usuario) {
  if (tipo != CURLINFO_TEXT && tipo != CURLINFO_HEADER_IN && tipo != CURLINFO_HEADER_OUT) return 0;
  auto* e = static_cast<EventosEmail*>(usuario);
  const QString texto = QString::fromUtf8(dados, static_cast<qsizetype>(n));
  for (const QString& linha : texto.split(QStringLiteral("\n"), Qt::SkipEmptyParts)) e->Linha(tipo, linha.trimmed());
  return 0;
}

void EventosEmail::Linha(curl_infotype tipo, const QString& linha) {
  using T = EventoEmail::Tipo;
  if (tipo == CURLINFO_HEADER_OUT) {
    // Only the recipient of a RCPT is kept: nothing else the client sends.
    if (linha.startsWith(QLatin1String("RCPT TO:"), Qt::CaseInsensitive))
      destinatarioPendente_ = linha.mid(8).trimmed().remove(u'<').remove(u'>');
    return;
  }
  if (tipo == CURLINFO_TEXT) {
    if (linha.startsWith(QLatin1String("Connected to"))) {
      Emitir(T::Status, QStringLiteral("Conectado"));
      Emitir(T::Conectado);
    } else if (linha.startsWith(QLatin1String("SSL connection using"))) {
      usouTls_ = true;
      Emitir(T::StatusTls, linha);
    }
    return;
  }
  if (destinatarioPendente_.isEmpty() || linha.size() < 3 || !linha[0].isDigit()) return;
  const int codigo = linha.left(3).toInt();
  if (codigo >= 400) {
    ++recusados_;
    if (ouvinte_) {
      EventoEmail ev;
      ev.tipo = T::DestinatarioRecusado;
      ev.texto = destinatarioPendente_;
      ev.codigo = codigo;
      ev.resposta = linha.mid(4).trimmed();
      ouvinte_(ev);
    }
  }
  destinatarioPendente_.clear();
}

}  // namespace curl
