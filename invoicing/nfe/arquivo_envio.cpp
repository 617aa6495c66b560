#include "invoicing/nfe/arquivo_envio.h"

#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"

QString PastaXmlEnvio(const QString& pasta) { return ResolverCaminho(QStringLiteral("\\Db\\xml\\") + pasta); }

QString NomeXmlEnvio(const QString& pasta, const QString& chave) {
  return pasta + chave + u'-' + pasta + QStringLiteral(".xml");
}

QString ArquivoXmlEnvio(const QString& pasta, const QString& chave) {
  return ResolverCaminho(QStringLiteral("\\Db\\xml\\") + pasta + u'\\' + NomeXmlEnvio(pasta, chave));
}

QString TextoStatusEnvio(int lote, int documento) {
  return QStringLiteral("Estatus do Envio: %1 Status da NFe: %2").arg(lote).arg(documento);
}

void RegistrarLogEnvio(const QString& secao, const QString& cod, const QString& texto) {
  const QString momento = Relogio::Agora().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  GravarValorIni(QStringLiteral("\\ini\\logNfe.ini"), secao, cod + u'-' + momento, texto);
}
