#include "nfe/nfse/cidades_nfse.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "nfe/model/excecao_dfe.h"

namespace {
QString TabelaNfseExistente(const QString& pasta, const char* nome) {
  const QString arquivo = ResolverCaminho(QDir(pasta).filePath(QLatin1String(nome)));
  if (!QFileInfo::exists(arquivo))
    throw EVAZaDFeException(QStringLiteral("Arquivo de cidades do componente de NFS-e não encontrado: ") + arquivo);
  return arquivo;
}
}  // namespace

TCidadeNFSe LerCidadeNFSe(const QString& pathIniCidades, const QString& pathIniProvedor, int codigo) {
  TCidadeNFSe c;
  c.Codigo = codigo;
  const TIni cidades(TabelaNfseExistente(pathIniCidades, "Cidades.ini"));
  const QString secao = QString::number(codigo);
  c.Nome = cidades.ReadString(secao, QStringLiteral("Nome"));
  c.UF = cidades.ReadString(secao, QStringLiteral("UF"));
  c.Provedor = cidades.ReadString(secao, QStringLiteral("Provedor"));
  c.URLHomologacao = cidades.ReadString(secao, QStringLiteral("Homologacao")).trimmed();
  c.URLProducao = cidades.ReadString(secao, QStringLiteral("Producao")).trimmed();
  if (c.Provedor.isEmpty()) return c;
  const TIni provedores(TabelaNfseExistente(pathIniProvedor, "Provedores.ini"));
  c.Versao = provedores.ReadString(c.Provedor, QStringLiteral("Versao"));
  return c;
}
