#include "foundation/internet/servicos.h"

#include "foundation/ini/ini.h"

namespace {
constexpr int kPortaSubmissao = 587;

ContaEmail LerConta(const TIni& ini, const QString& secao) {
  ContaEmail c;
  c.servidor = ini.ReadString(secao, QStringLiteral("Servidor")).trimmed();
  c.porta = ini.ReadString(secao, QStringLiteral("Porta")).trimmed().toInt();
  if (c.porta <= 0) c.porta = kPortaSubmissao;
  c.usuario = ini.ReadString(secao, QStringLiteral("Usuario")).trimmed();
  c.senha = ini.ReadString(secao, QStringLiteral("Senha"));
  return c;
}
}  // namespace

ServicosFabricante LerServicosFabricante() {
  const TIni ini(QStringLiteral("\\ini\\servicos.ini"));
  const QString suporte = QStringLiteral("Suporte");
  ServicosFabricante s;
  s.contato = ini.ReadString(suporte, QStringLiteral("Contato")).trimmed();
  s.retransmissao = LerConta(ini, suporte);
  s.exportacao = ini.ReadString(suporte, QStringLiteral("Exportacao")).trimmed();
  s.suporte = ini.ReadString(suporte, QStringLiteral("Endereco")).trimmed();
  s.envioTls = LerConta(ini, QStringLiteral("EnvioTls"));
  s.download = ini.ReadString(QStringLiteral("Download"), QStringLiteral("Endereco")).trimmed();
  s.cep = ini.ReadString(QStringLiteral("Cep"), QStringLiteral("Endereco")).trimmed();
  const QString ftp = QStringLiteral("BackupFtp");
  s.backupFtp.servidor = ini.ReadString(ftp, QStringLiteral("Servidor")).trimmed();
  s.backupFtp.usuario = ini.ReadString(ftp, QStringLiteral("Usuario")).trimmed();
  s.backupFtp.senha = ini.ReadString(ftp, QStringLiteral("Senha"));
  return s;
}

QString EnderecoDownload() {
  QString endereco = LerServicosFabricante().download;
  if (!endereco.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) return {};
  if (!endereco.endsWith(u'/')) endereco += u'/';
  return endereco;
}
