#include "nfe/mdfe/mdfe_assinatura.h"

#include "nfe/mdfe/mdfe_documento.h"
#include "nfe/mdfe/mdfe_escritor.h"
#include "nfe/model/excecao_dfe.h"
#include "platform/dfe/dfe_ssl.h"

QString GerarXmlAssinadoMdfe(const TMDFe& mdfe, TDFeSSL& ssl) {
  if (!IdMdfeValido(mdfe.Id)) throw EVAZaDFeException(QStringLiteral("Chave de acesso inválida: ") + mdfe.Id);
  TMDFeW escritor(mdfe);
  escritor.GerarXml();
  return ssl.Assinar(escritor.Gerador.ArquivoFormatoXML, QStringLiteral("MDFe"), QStringLiteral("infMDFe"));
}
