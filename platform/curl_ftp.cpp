// TransferenciasCurl::EnviarFtp / ReceberFtp / ExcluirFtp: one file by passive FTP.
#include <QFile>
#include <QSaveFile>
#include <algorithm>

#include "platform/curl_comum.h"
#include "platform/curl_transferencias.h"

namespace {
constexpr long kEsperaConexaoFtpS = 30;
constexpr long kVelocidadeMinimaFtp = 1;     // bytes per second...
constexpr long kTempoVelocidadeMinimaFtpS = 120;  // ...over this long, or the transfer stops

size_t LerArquivoFtp(char* destino, size_t tamanho, size_t n, void* usuario) {
  const qint64 lidos = static_cast<QFile*>(usuario)->read(destino, static_cast<qint64>(tamanho * n));
  return lidos < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(lidos);
}

size_t GravarArquivoFtp(char* dados, size_t, size_t n, void* usuario) {
  return static_cast<size_t>(static_cast<QSaveFile*>(usuario)->write(dados, static_cast<qint64>(n)));
}

// A handle on the remote file: a path from "/" is absolute on the server.
curl::Easy HandleFtp(const ContaFtp& conta, const QString& remoto, const QString& arquivoCa) {
  curl::Easy c = curl::NovoEasy();
  QString caminho = remoto;
  caminho.replace(u'\\', u'/');
  if (caminho.startsWith(u'/')) caminho = QStringLiteral("%2F") + caminho.mid(1);
  const QString url = curl::UrlServidor(QStringLiteral("ftp"), conta.servidor, conta.porta) + caminho;
  curl_easy_setopt(c.get(), CURLOPT_URL, url.toUtf8().constData());
  curl::ConfigurarLogin(c.get(), conta.usuario, conta.senha);
  curl::ConfigurarTls(c.get(), arquivoCa, false);
  curl_easy_setopt(c.get(), CURLOPT_CONNECTTIMEOUT, kEsperaConexaoFtpS);
  curl_easy_setopt(c.get(), CURLOPT_LOW_SPEED_LIMIT, kVelocidadeMinimaFtp);
  const long silencio = conta.esperaMs > 0 ? std::max(1L, static_cast<long>(conta.esperaMs / 1000))
                                           : kTempoVelocidadeMinimaFtpS;
  curl_easy_setopt(c.get(), CURLOPT_LOW_SPEED_TIME, silencio);
  return c;
}

bool ExecutarFtp(CURL* c, QString& erro) {
  char buffer[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, buffer);
  const CURLcode codigo = curl_easy_perform(c);
  if (codigo != CURLE_OK) erro = curl::TextoDoErro(codigo, buffer);
  return codigo == CURLE_OK;
}
}  // namespace

bool TransferenciasCurl::EnviarFtp(const ContaFtp& conta, const QString& local, const QString& remoto, QString& erro) {
  QFile arquivo(local);
  if (!arquivo.open(QIODevice::ReadOnly)) {
    erro = arquivo.errorString();
    return false;
  }
  curl::Easy c = HandleFtp(conta, remoto, arquivoCa_);
  curl_easy_setopt(c.get(), CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c.get(), CURLOPT_READFUNCTION, LerArquivoFtp);
  curl_easy_setopt(c.get(), CURLOPT_READDATA, &arquivo);
  curl_easy_setopt(c.get(), CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(arquivo.size()));
  return ExecutarFtp(c.get(), erro);
}

bool TransferenciasCurl::ReceberFtp(const ContaFtp& conta, const QString& local, const QString& remoto, QString& erro) {
  QSaveFile arquivo(local);
  if (!arquivo.open(QIODevice::WriteOnly)) {
    erro = arquivo.errorString();
    return false;
  }
  curl::Easy c = HandleFtp(conta, remoto, arquivoCa_);
  curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, GravarArquivoFtp);
  curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, &arquivo);
  if (!ExecutarFtp(c.get(), erro)) return false;
  if (!arquivo.commit()) {
    erro = arquivo.errorString();
    return false;
  }
  return true;
}

bool TransferenciasCurl::ExcluirFtp(const ContaFtp& conta, const QString& remoto, QString& erro) {
  // The handle goes to the file's folder (its CWD fails for a folder that is
  // not there); no transfer, then DELE of the file's name in that folder.
  QString caminho = remoto;
  caminho.replace(u'\\', u'/');
  const qsizetype barra = caminho.lastIndexOf(u'/');
  curl::Easy c = HandleFtp(conta, caminho.left(barra + 1), arquivoCa_);
  curl::Lista comandos;
  curl::Acrescentar(comandos, QStringLiteral("DELE ") + caminho.mid(barra + 1));
  curl_easy_setopt(c.get(), CURLOPT_NOBODY, 1L);
  curl_easy_setopt(c.get(), CURLOPT_POSTQUOTE, comandos.get());
  return ExecutarFtp(c.get(), erro);
}
