// XML Schema validation through libxml2; each schema file is compiled once
// per process and kept (a compiled schema is read-only, so threads share it).
#include <libxml/xmlschemas.h>

#include <QFileInfo>
#include <map>
#include <mutex>

#include "foundation/ini/caminho.h"
#include "nfe/model/excecao_dfe.h"
#include "platform/dfe/dfe_ssl_interno.h"
#include "platform/dfe/dfe_ssl_xml.h"

namespace {

void JuntarErroEsq(void* destino, xmlErrorPtr erro) {
  if (!erro || !erro->message) return;
  auto* texto = static_cast<QString*>(destino);
  if (!texto->isEmpty()) *texto += u'\n';
  *texto += QString::fromUtf8(erro->message).trimmed();
}

struct EsquemasCompiladosEsq {
  std::mutex trava;
  std::map<QString, xmlSchemaPtr> porArquivo;
};

EsquemasCompiladosEsq& EsquemasEsq() {
  static EsquemasCompiladosEsq* esquemas = new EsquemasCompiladosEsq;  // lives as long as the process
  return *esquemas;
}

xmlSchemaPtr EsquemaCompiladoEsq(const QString& arquivo) {
  EsquemasCompiladosEsq& e = EsquemasEsq();
  std::lock_guard<std::mutex> trava(e.trava);
  const auto achado = e.porArquivo.find(arquivo);
  if (achado != e.porArquivo.end()) return achado->second;
  QString erros;
  xmlSchemaParserCtxtPtr ctx = xmlSchemaNewParserCtxt(QFile::encodeName(arquivo).constData());
  xmlSchemaSetParserStructuredErrors(ctx, JuntarErroEsq, &erros);
  xmlSchemaPtr esquema = ctx ? xmlSchemaParse(ctx) : nullptr;
  xmlSchemaFreeParserCtxt(ctx);
  if (!esquema) throw EVAZaDFeException(QStringLiteral("Erro ao carregar o Schema ") + arquivo + u'\n' + erros);
  e.porArquivo.emplace(arquivo, esquema);
  return esquema;
}

}  // namespace

bool TDFeSSL::Validar(const QString& ConteudoXML, const QString& ArqSchema, QString& MsgErro) {
  IniciarBibliotecasDfe();
  MsgErro.clear();
  if (ArqSchema.trimmed().isEmpty()) throw EVAZaDFeException(QStringLiteral("Arquivo de Schema não especificado"));
  const QString arquivo = ResolverCaminho(ArqSchema.trimmed());
  if (!QFileInfo(arquivo).isFile())
    throw EVAZaDFeException(QStringLiteral("Arquivo \r\n") + ArqSchema + QStringLiteral("\r\nNão encontrado"));
  xmlSchemaPtr esquema = EsquemaCompiladoEsq(QFileInfo(arquivo).absoluteFilePath());
  DocXmlDfe doc = LerXmlDfe(ConteudoXML, MsgErro);
  if (!doc) return false;
  xmlSchemaValidCtxtPtr ctx = xmlSchemaNewValidCtxt(esquema);
  xmlSchemaSetValidStructuredErrors(ctx, JuntarErroEsq, &MsgErro);
  const int resultado = xmlSchemaValidateDoc(ctx, doc.get());
  xmlSchemaFreeValidCtxt(ctx);
  if (resultado != 0 && MsgErro.isEmpty()) MsgErro = QStringLiteral("XML não confere com o Schema");
  return resultado == 0;
}
