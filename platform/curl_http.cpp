// TransferenciasCurl::Http: GET and form POST over HTTP(S).
#include <QElapsedTimer>

#include "platform/curl_comum.h"
#include "platform/curl_transferencias.h"

namespace {
constexpr int kEsperaHttpPadraoMs = 30000;
constexpr long kMaximoRedirecionamentos = 5;

// The state of one request: where the body goes and when the server last
// said anything.
struct RecepcaoHttp {
  const std::function<bool(const QByteArray&)>* receber = nullptr;
  QByteArray corpo;
  QElapsedTimer silencio;
  curl_off_t ultimoTotal = -1;
  int esperaMs = kEsperaHttpPadraoMs;
  bool tempoEsgotado = false;
};

size_t GravarHttp(char* dados, size_t, size_t n, void* usuario) {
  auto* r = static_cast<RecepcaoHttp*>(usuario);
  const QByteArray pedaco(dados, static_cast<qsizetype>(n));
  r->silencio.restart();
  if (*r->receber) return (*r->receber)(pedaco) ? n : 0;
  r->corpo += pedaco;
  return n;
}

// The read time-out: a server silent for longer than esperaMs stops it.
int ProgressoHttp(void* usuario, curl_off_t totalBaixar, curl_off_t baixado, curl_off_t, curl_off_t enviado) {
  auto* r = static_cast<RecepcaoHttp*>(usuario);
  const curl_off_t total = totalBaixar + baixado + enviado;
  if (total != r->ultimoTotal) {
    r->ultimoTotal = total;
    r->silencio.restart();
    return 0;
  }
  r->tempoEsgotado = r->silencio.elapsed() > r->esperaMs;
  return r->tempoEsgotado ? 1 : 0;
}

void ConfigurarPedido(CURL* c, const PedidoHttp& pedido, curl::Lista& cabecalhos) {
  curl_easy_setopt(c, CURLOPT_URL, pedido.url.toUtf8().constData());
  curl_easy_setopt(c, CURLOPT_USERAGENT, pedido.agente.toUtf8().constData());
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, kMaximoRedirecionamentos);
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  for (const QString& h : pedido.cabecalhos) curl::Acrescentar(cabecalhos, h);
  if (!pedido.tipoConteudo.isEmpty()) {
    curl::Acrescentar(cabecalhos, QStringLiteral("Content-Type: ") + pedido.tipoConteudo);
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(pedido.corpo.size()));
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, pedido.corpo.constData());
  }
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos.get());
}
}  // namespace

RespostaHttp TransferenciasCurl::Http(const PedidoHttp& pedido, const std::function<bool(const QByteArray&)>& receber) {
  curl::Easy c = curl::NovoEasy();
  curl::Lista cabecalhos;
  ConfigurarPedido(c.get(), pedido, cabecalhos);
  curl::ConfigurarTls(c.get(), arquivoCa_, false);
  RecepcaoHttp r;
  r.receber = &receber;
  if (pedido.esperaMs > 0) r.esperaMs = pedido.esperaMs;
  r.silencio.start();
  curl_easy_setopt(c.get(), CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.esperaMs));
  curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, GravarHttp);
  curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, &r);
  curl_easy_setopt(c.get(), CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c.get(), CURLOPT_XFERINFOFUNCTION, ProgressoHttp);
  curl_easy_setopt(c.get(), CURLOPT_XFERINFODATA, &r);
  char erro[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c.get(), CURLOPT_ERRORBUFFER, erro);

  const CURLcode codigo = curl_easy_perform(c.get());
  RespostaHttp resposta;
  long status = 0;
  curl_easy_getinfo(c.get(), CURLINFO_RESPONSE_CODE, &status);
  resposta.status = static_cast<int>(status);
  resposta.ok = codigo == CURLE_OK;
  resposta.tempoEsgotado = r.tempoEsgotado || codigo == CURLE_OPERATION_TIMEDOUT;
  if (!resposta.ok)
    resposta.erro = resposta.tempoEsgotado ? QStringLiteral("Read Timeout") : curl::TextoDoErro(codigo, erro);
  resposta.corpo = std::move(r.corpo);
  return resposta;
}
