#include "foundation/internet/ftp.h"

#include "foundation/ini/caminho.h"
#include "foundation/internet/servidor.h"
#include "foundation/internet/transferencias.h"

namespace {
constexpr int kPortaFtp = 21;

ContaFtp ContaDe(const QString& usuario, const QString& senha, const QString& host) {
  const EnderecoServidor s = SepararServidor(host, kPortaFtp);
  return ContaFtp{s.host, s.porta, usuario, senha};
}
}  // namespace

bool ftpEnvTxt(const QString& usuario, const QString& senha, const QString& host, const QString& local,
               const QString& remoto) {
  QString erro;
  return TransferenciasAtuais().EnviarFtp(ContaDe(usuario, senha, host), ResolverCaminho(local), remoto, erro);
}

bool ftpRecTxt(const QString& usuario, const QString& senha, const QString& host, const QString& local,
               const QString& remoto) {
  QString erro;
  return TransferenciasAtuais().ReceberFtp(ContaDe(usuario, senha, host), ResolverCaminho(local), remoto, erro);
}
