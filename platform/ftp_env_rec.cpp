#include "platform/ftp_env_rec.h"

#include "foundation/internet/servidor.h"
#include "foundation/internet/transferencias.h"

namespace {
constexpr int kPortaFtpEnvio = 21;
}  // namespace

bool ftpEnvTxt(const QString& login, const QString& senha, const QString& host, const QString& arquivoLocal,
               const QString& caminhoRemoto) {
  const EnderecoServidor s = SepararServidor(host.trimmed(), kPortaFtpEnvio);
  if (s.host.isEmpty()) return false;
  ContaFtp conta;
  conta.servidor = s.host;
  conta.porta = s.porta;
  conta.usuario = login;
  conta.senha = senha;
  QString erro;
  return TransferenciasAtuais().EnviarFtp(conta, arquivoLocal, caminhoRemoto, erro);
}
