#include "business/intercambio_envio.h"

#include <QDir>
#include <QFile>

#include "foundation/arquivos/compactacao.h"
#include "foundation/ini/perfil.h"
#include "foundation/internet/email.h"
#include "foundation/sessao/sessao.h"

namespace {
QString LerServicoIntercambio(const TPerfil& ini, const char* secao, const char* chave) {
  return ini.ReadString(QString::fromUtf8(secao), QString::fromUtf8(chave)).trimmed();
}
}  // namespace

ContaIntercambio LerContaIntercambio(const QString& secao) {
  const TPerfil ini(QStringLiteral("\\ini\\servicos.ini"));
  const QByteArray s = secao.toUtf8();
  ContaIntercambio c;
  c.pop = LerServicoIntercambio(ini, s.constData(), "ServidorPop");
  c.smtp = LerServicoIntercambio(ini, s.constData(), "ServidorSmtp");
  c.porta = LerServicoIntercambio(ini, s.constData(), "Porta").toInt();
  if (c.porta <= 0) c.porta = 587;
  c.endereco = LerServicoIntercambio(ini, s.constData(), "Endereco");
  c.usuario = LerServicoIntercambio(ini, s.constData(), "Usuario");
  c.senha = ini.ReadString(secao, QStringLiteral("Senha"));
  c.remetente = LerServicoIntercambio(ini, s.constData(), "Remetente");
  if (c.remetente.isEmpty()) c.remetente = c.endereco;
  c.nomeRemetente = LerServicoIntercambio(ini, s.constData(), "NomeRemetente");
  return c;
}

FtpIntercambio LerFtpIntercambio() {
  const TPerfil ini(QStringLiteral("\\ini\\servicos.ini"));
  return {LerServicoIntercambio(ini, "ImportaFTP", "Host"), LerServicoIntercambio(ini, "ImportaFTP", "Usuario"),
          ini.ReadString(QStringLiteral("ImportaFTP"), QStringLiteral("Senha"))};
}

QString AssuntoIntercambio(const QString& palavra) {
  return palavra + u' ' + RegCli.Cadastro[EmpresaAtual].Fantasia;
}

bool EnviarArquivoIntercambio(const QString& palavra, const QString& arquivo) {
  const ContaIntercambio c = LerContaIntercambio();
  return EnviarAnexoMessagemEmail({arquivo}, QStringLiteral("Exportação Zelkor Norvel"), AssuntoIntercambio(palavra),
                                  c.endereco, {c.endereco}, QStringLiteral("apenas uma mensagem"), c.porta, c.smtp,
                                  c.usuario, c.senha);
}

bool EnviarIntercambio(const QString& palavra, const QStringList& arquivos, const QString& base) {
  const QDir temporaria(PastaArquivosTemporarios);
  const QString arquivo = temporaria.filePath(QStringLiteral("exportar.7z"));
  QFile::remove(temporaria.filePath(QStringLiteral("exportar.zip")));
  QFile::remove(arquivo);
  QStringList caminhos;
  for (const QString& a : arquivos) caminhos << QDir(base).filePath(a);
  if (!compactar7z(arquivo, base, caminhos)) return false;
  return EnviarArquivoIntercambio(palavra, arquivo);
}
