#include "nfe/mdfe/mdfe_assinatura.h"

#include "nfe/mdfe/mdfe_documento.h"
#include "nfe/mdfe/mdfe_escritor.h"
#include "platform/dfe/dfe_ssl.h"

QString GerarXmlAssinadoMdfe(const TMDFe& mdfe, TDFeSSL& ssl) {
  TMDFeW escritor(mdfe);
  escritor.GerarXml();
  return ssl.Assinar(escritor.Gerador.ArquivoFormatoXML, QStringLiteral("MDFe"), QStringLiteral("infMDFe"));
}
