#include "platform/curl_comum.h"

#include <mutex>

namespace curl {

Easy NovoEasy() {
  static std::once_flag iniciado;
  std::call_once(iniciado, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  Easy c(curl_easy_init());
  curl_easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
  return c;
}

void Acrescentar(Lista& lista, const QString& item) {
  lista.reset(curl_slist_append(lista.release(), item.toUtf8().constData()));
}

void ConfigurarTls(CURL* c, const QString& arquivoCa, bool exigir) {
  curl_easy_setopt(c, CURLOPT_USE_SSL, exigir ? static_cast<long>(CURLUSESSL_ALL) : static_cast<long>(CURLUSESSL_TRY));
  curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!arquivoCa.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, arquivoCa.toUtf8().constData());
}

void ConfigurarLogin(CURL* c, const QString& usuario, const QString& senha) {
  if (usuario.isEmpty()) return;
  curl_easy_setopt(c, CURLOPT_USERNAME, usuario.toUtf8().constData());
  curl_easy_setopt(c, CURLOPT_PASSWORD, senha.toUtf8().constData());
}

QString TextoDoErro(CURLcode codigo, const char* errorBuffer) {
  QString texto = QString::fromUtf8(curl_easy_strerror(codigo));
  const QString detalhe = QString::fromUtf8(errorBuffer).trimmed();
  if (!detalhe.isEmpty() && detalhe != texto) texto += QStringLiteral(" (") + detalhe + u')';
  return texto;
}

EInternet::Tipo TipoDoErro(CURLcode codigo) {
  switch (codigo) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT: return EInternet::Tipo::SemConexao;
    case CURLE_OPERATION_TIMEDOUT: return EInternet::Tipo::TempoEsgotado;
    case CURLE_LOGIN_DENIED: return EInternet::Tipo::Autenticacao;
    case CURLE_PEER_FAILED_VERIFICATION: return EInternet::Tipo::CertificadoRecusado;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR: return EInternet::Tipo::Tls;
    default: return EInternet::Tipo::Outro;
  }
}

QString UrlServidor(const QString& esquema, const QString& host, int porta) {
  const QString h = host.contains(u':') ? u'[' + host + u']' : host;
  return esquema + QStringLiteral("://") + h + u':' + QString::number(porta) + u'/';
}

}  // namespace curl
