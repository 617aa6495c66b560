#include "platform/dfe/dfe_ssl_xml.h"

#include <libxml/parser.h>
#include <libxml/valid.h>

#include <vector>

DocXmlDfe LerXmlDfe(const QString& texto, QString& erro) {
  const QByteArray utf8 = texto.toUtf8();
  xmlParserCtxt* ctx = xmlNewParserCtxt();
  if (!ctx) {
    erro = QStringLiteral("Sem memória para ler o XML");
    return nullptr;
  }
  DocXmlDfe doc(xmlCtxtReadMemory(ctx, utf8.constData(), static_cast<int>(utf8.size()), nullptr, "UTF-8",
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!doc) {
    const xmlError* e = xmlCtxtGetLastError(ctx);
    erro = e && e->message ? QString::fromUtf8(e->message).trimmed() : QStringLiteral("XML inválido");
  }
  xmlFreeParserCtxt(ctx);
  return doc;
}

void ElementosPorNomeDfe(xmlNode* raiz, const char* nome, std::vector<xmlNode*>& achados) {
  for (xmlNode* n = raiz; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>(nome)) == 0) achados.push_back(n);
    ElementosPorNomeDfe(n->children, nome, achados);
  }
}

void RegistrarIdsDfe(xmlDoc* doc, const QString& elemento, const QString& atributo) {
  std::vector<xmlNode*> nos;
  ElementosPorNomeDfe(xmlDocGetRootElement(doc), elemento.toUtf8().constData(), nos);
  const QByteArray nomeAtributo = atributo.toUtf8();
  for (xmlNode* no : nos) {
    xmlAttr* attr = xmlHasProp(no, reinterpret_cast<const xmlChar*>(nomeAtributo.constData()));
    if (!attr) continue;
    xmlChar* valor = xmlNodeListGetString(doc, attr->children, 1);
    if (valor && !xmlGetID(doc, valor)) xmlAddID(nullptr, doc, valor, attr);
    xmlFree(valor);
  }
}

QString TextoDoNoDfe(xmlNode* no) {
  xmlChar* c = xmlNodeGetContent(no);
  const QString r = c ? QString::fromUtf8(reinterpret_cast<const char*>(c)) : QString();
  xmlFree(c);
  return r;
}
