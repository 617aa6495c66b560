#pragma once
// What every transfer through libcurl shares: the library's one-time set-up,
// handles freed on every path, the TLS settings and the texts of failures.
// Nothing here ever prints curl's verbose output: the debug callback only
// looks at the lines it needs (never at the login).
#include <curl/curl.h>

#include <QString>
#include <memory>

#include "foundation/erros.h"

namespace curl {

struct LiberarEasy {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct LiberarLista {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using Easy = std::unique_ptr<CURL, LiberarEasy>;
using Lista = std::unique_ptr<curl_slist, LiberarLista>;

// A new handle (the library set up once); signals off, for worker threads.
Easy NovoEasy();
void Acrescentar(Lista& lista, const QString& item);

// TLS: exigir demands it (with TLS 1.2 or later), otherwise it is used when
// the server offers it; certificates are always verified, against arquivoCa
// when given (tests), else the system's authorities.
void ConfigurarTls(CURL* c, const QString& arquivoCa, bool exigir);

// Login and password of the exchange (nothing when the login is empty).
void ConfigurarLogin(CURL* c, const QString& usuario, const QString& senha);

// The failure of an exchange, for the user: what curl says and the server's
// last words (errorBuffer), never the login.
QString TextoDoErro(CURLcode codigo, const char* errorBuffer);
EInternet::Tipo TipoDoErro(CURLcode codigo);

// The URL of a server: esquema://host:porta/ (IPv6 literals bracketed).
QString UrlServidor(const QString& esquema, const QString& host, int porta);

}  // namespace curl
