// The HTTPS post of the web-service calls through libcurl: peers always
// verified (the system's authorities plus Nfe/cadeias.pem of the program
// folder), the client certificate handed to OpenSSL directly (no password
// reaches libcurl), TLS 1.2 at least.
#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <QFile>
#include <QFileInfo>

#include "foundation/ini/caminho.h"
#include "nfe/model/excecao_dfe.h"
#include "platform/dfe/dfe_ssl_interno.h"

namespace {

struct ConexaoHttp {
  const TDFeSSL::Certificado* cert = nullptr;
  QByteArray cadeias;  // PEM file of extra authorities; empty: none
  QByteArray resposta;
};

size_t ReceberHttp(char* dados, size_t tamanho, size_t n, void* destino) {
  static_cast<ConexaoHttp*>(destino)->resposta.append(dados, static_cast<qsizetype>(tamanho * n));
  return tamanho * n;
}

CURLcode PrepararTlsHttp(CURL*, void* contexto, void* dados) {
  auto* ctx = static_cast<SSL_CTX*>(contexto);
  const auto* c = static_cast<const ConexaoHttp*>(dados);
  if (!c->cadeias.isEmpty() && X509_STORE_load_file(SSL_CTX_get_cert_store(ctx), c->cadeias.constData()) != 1)
    return CURLE_SSL_CACERT_BADFILE;
  if (c->cert) {
    if (SSL_CTX_use_certificate(ctx, c->cert->x509.get()) != 1 ||
        SSL_CTX_use_PrivateKey(ctx, c->cert->chave.get()) != 1)
      return CURLE_SSL_CERTPROBLEM;
    STACK_OF(X509)* cadeia = c->cert->cadeia.get();
    for (int i = 0; cadeia && i < sk_X509_num(cadeia); ++i) SSL_CTX_add1_chain_cert(ctx, sk_X509_value(cadeia, i));
  }
  ERR_clear_error();
  return CURLE_OK;
}

// The file holds at least one certificate: the one laid at installation
// holds only comments until someone pastes the authority's chain in it.
// A certificate starts a line; the comments may name the marker.
bool ArquivoTemCertificados(const QString& arquivo) {
  QFile f(arquivo);
  if (!QFileInfo(arquivo).isFile() || !f.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& linha : f.readAll().split('\n'))
    if (linha.trimmed().startsWith("-----BEGIN CERTIFICATE-----")) return true;
  return false;
}

// A header value never carries a line break.
QByteArray SemQuebrasHttp(const QString& texto) {
  QString t = texto;
  t.remove(u'\r');
  t.remove(u'\n');
  return t.toUtf8();
}

struct LiberarCurlHttp {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct LiberarListaHttp {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

curl_slist* CabecalhosHttp(const QString& soapAction, const QString& mimeType) {
  QByteArray tipo = SemQuebrasHttp(mimeType.trimmed().isEmpty()
                                       ? QStringLiteral("application/soap+xml; charset=utf-8")
                                       : mimeType.trimmed());
  const QByteArray acao = SemQuebrasHttp(soapAction);
  curl_slist* lista = nullptr;
  if (!acao.isEmpty() && tipo.startsWith("application/soap+xml"))
    tipo += "; action=\"" + acao + '"';
  else if (!acao.isEmpty())
    lista = curl_slist_append(lista, ("SOAPAction: \"" + acao + '"').constData());
  lista = curl_slist_append(lista, ("Content-Type: " + tipo).constData());
  return curl_slist_append(lista, "Expect:");
}

}  // namespace

QString TDFeSSL::ArquivoCadeias() { return ResolverCaminho(QStringLiteral("\\Nfe\\cadeias.pem")); }

QString TDFeSSL::Enviar(QString& ConteudoXML, const QString& AURL, const QString& ASoapAction,
                        const QString& AMimeType) {
  std::lock_guard<std::mutex> umPorVez(envio_);
  httpResultCode_ = 0;
  internalErrorCode_ = 0;
  ConexaoHttp conexao;
  if (UseCertificateHTTP) conexao.cert = &Cert();
  const QString cadeias = ArquivoCadeias();
  if (ArquivoTemCertificados(cadeias)) conexao.cadeias = QFile::encodeName(cadeias);

  static const CURLcode iniciado = curl_global_init(CURL_GLOBAL_DEFAULT);
  Q_UNUSED(iniciado);
  std::unique_ptr<CURL, LiberarCurlHttp> curl(curl_easy_init());
  if (!curl) throw EVAZaDFeException(QStringLiteral("Não foi possível iniciar a conexão HTTPS"));
  CURL* c = curl.get();
  const QByteArray url = AURL.trimmed().toUtf8();
  const QByteArray corpo = ConteudoXML.toUtf8();
  std::unique_ptr<curl_slist, LiberarListaHttp> cabecalhos(CabecalhosHttp(ASoapAction, AMimeType));
  char erro[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_POST, 1L);
  curl_easy_setopt(c, CURLOPT_POSTFIELDS, corpo.constData());
  curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(corpo.size()));
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos.get());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, ReceberHttp);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &conexao);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_CA_CACHE_TIMEOUT, 0L);
  curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, PrepararTlsHttp);
  curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, &conexao);
  // OpenSSL 3 refuses the older protocols: LT_TLSv1_2 is exactly 1.2, any other 1.2 or newer.
  const long versao = sslType_ == TSSLType::LT_TLSv1_2
                          ? static_cast<long>(CURL_SSLVERSION_TLSv1_2) | static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_2)
                          : static_cast<long>(CURL_SSLVERSION_TLSv1_2);
  curl_easy_setopt(c, CURLOPT_SSLVERSION, versao);
  if (timeOut_ > 0) curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeOut_));
  const QByteArray proxy = proxyHost_.trimmed().isEmpty()
                               ? QByteArray()
                               : (proxyHost_.trimmed() + (proxyPort_.trimmed().isEmpty() ? QString() : u':' + proxyPort_.trimmed())).toUtf8();
  const QByteArray usuarioProxy = proxyUser_.toUtf8(), senhaProxy = proxyPass_.toUtf8();
  curl_easy_setopt(c, CURLOPT_PROXY, proxy.constData());  // empty: no proxy, not even the environment's
  if (!proxy.isEmpty() && !usuarioProxy.isEmpty()) {
    curl_easy_setopt(c, CURLOPT_PROXYUSERNAME, usuarioProxy.constData());
    curl_easy_setopt(c, CURLOPT_PROXYPASSWORD, senhaProxy.constData());
  }

  const CURLcode resultado = curl_easy_perform(c);
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  httpResultCode_ = static_cast<int>(status);
  internalErrorCode_ = static_cast<int>(resultado);
  ERR_clear_error();
  if (resultado == CURLE_OPERATION_TIMEDOUT)
    throw EVAZaDFeException(QStringLiteral("Timeout - Não foi possível obter a resposta do servidor"));
  if (resultado != CURLE_OK) {
    QString texto = erro[0] ? QString::fromUtf8(erro).trimmed() : QString::fromUtf8(curl_easy_strerror(resultado));
    if (resultado == CURLE_PEER_FAILED_VERIFICATION || resultado == CURLE_SSL_CACERT_BADFILE)
      texto += QStringLiteral("\r\nO servidor não foi reconhecido: coloque a cadeia de certificados da sua "
                              "autoridade (ICP-Brasil) no arquivo ") +
               cadeias + QStringLiteral(" (aceitas: as autoridades do sistema e as desse arquivo)");
    throw EVAZaDFeException(texto);
  }
  const QString resposta = QString::fromUtf8(conexao.resposta);
  if (status >= 400)
    throw EVAZaDFeException(QStringLiteral("Erro HTTP %1\r\n").arg(status) + resposta);
  return resposta;
}
