#include "invoicing/nfe/arquivo_envio.h"

#include <QDateTime>
#include <QDir>

#include "business/configuracao.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

QString PastaXmlEnvio(const QString& pasta) { return ResolverCaminho(QStringLiteral("\\Db\\xml\\") + pasta); }

QString NomeXmlEnvio(const QString& pasta, const QString& chave) {
  return pasta + chave + u'-' + pasta + QStringLiteral(".xml");
}

QString ArquivoXmlEnvio(const QString& pasta, const QString& chave) {
  return ResolverCaminho(QStringLiteral("\\Db\\xml\\") + pasta + u'\\' + NomeXmlEnvio(pasta, chave));
}

QString ChaveArquivadaOutraEmissao(const QString& pasta, const QString& chave) {
  if (chave.size() != 44) return {};
  const QString molde = chave.left(34) + u'?' + chave.mid(35, 8) + u'?';
  const QStringList achados = QDir(PastaXmlEnvio(pasta)).entryList({NomeXmlEnvio(pasta, molde)}, QDir::Files);
  if (achados.size() != 1) return {};
  // The name is pasta + key + "-" + pasta + ".xml".
  return achados.first().mid(pasta.size(), 44);
}

QString TextoStatusEnvio(int lote, int documento) {
  return QStringLiteral("Estatus do Envio: %1 Status da NFe: %2").arg(lote).arg(documento);
}

static void RegistrarLogArquivoEnvio(const QString& arquivo, const QString& secao, const QString& cod,
                                const QString& texto) {
  const QString momento = Relogio::Agora().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  GravarValorIni(arquivo, secao, cod + u'-' + momento, texto);
}

void RegistrarLogEnvio(const QString& secao, const QString& cod, const QString& texto) {
  RegistrarLogArquivoEnvio(QStringLiteral("\\ini\\logNfe.ini"), secao, cod, texto);
}

void RegistrarLogServico(const QString& cod) {
  RegistrarLogArquivoEnvio(QStringLiteral("\\ini\\logNFSe.ini"), QStringLiteral("Alertas 2"), cod,
                      QStringLiteral("Estatus do Envio:  Status da NFe: "));
}

void RegistrarFalhaPdfEnvio(const QString& erro) {
  const QDateTime agora = Relogio::Agora();
  GravarValorIni(QStringLiteral("\\ini\\log.ini"), agora.toString(QStringLiteral("dd/MM/yyyy")),
                 Pg.gNomeComputador + u'-' + agora.toString(QStringLiteral("hh:mm:ss")),
                 Pg.Janelas + QStringLiteral(" - Erro ao salvar pdf da nota fiscal - ") + erro);
}

void RegistrarAutorizadaEnvio(const QString& cod, const QString& texto) {
  if (ServidorBanco.isEmpty()) return;
  GravarValorIni(QStringLiteral("\\ini\\logNfe.ini"),
                 Relogio::Agora().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), QStringLiteral("Postgresql ") + cod,
                 texto);
}

void AvisarXmlJaExisteEnvio() {
  ExibirMensagem(QStringLiteral("XML já existe para essa nota"),
                 QStringLiteral("Ocorreu uma tentativa mal sucedida de enviar essa nota, favor entrar em contato "
                                "com o suporte"),
                 1, 1);
}
