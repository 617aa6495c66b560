#include "sales/order/envio_ftp_venda.h"

#include <QFile>

#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/internet/ftp.h"

QString CaminhoRemotoVendaFtp(const QString& filial) {
  return QStringLiteral("/nfe/venda") + filial + QStringLiteral(".txt");
}

void EnviarArquivoFtpVenda(const QString& local, const QString& remoto) {
  const QString arquivo = ResolverCaminho(local);
  const TIni servicos(QStringLiteral("\\ini\\servicos.ini"));
  const QString secao = QStringLiteral("ImportaFTP");
  const QString host = servicos.ReadString(secao, QStringLiteral("Host")).trimmed();
  if (!host.isEmpty() &&
      !ftpEnvTxt(servicos.ReadString(secao, QStringLiteral("Usuario")).trimmed(),
                 servicos.ReadString(secao, QStringLiteral("Senha")), host, arquivo, remoto))
    ExibirMensagem(QStringLiteral("erro"), QStringLiteral("erro"), 1, 1);
  QFile::remove(arquivo);
}
