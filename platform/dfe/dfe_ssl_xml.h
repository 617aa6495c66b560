#pragma once
// The facade's libxml2 work shared by signing, checking and validating: a
// document parsed from text (no network, no external entities), elements
// found by local name, and Id attributes registered as XML IDs.
#include <libxml/tree.h>

#include <QString>
#include <memory>
#include <vector>

struct LiberarDocXmlDfe {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using DocXmlDfe = std::unique_ptr<xmlDoc, LiberarDocXmlDfe>;

// Null with the parser's message in erro when the text is not well formed.
DocXmlDfe LerXmlDfe(const QString& texto, QString& erro);

// Every element named nome (local name), in document order.
void ElementosPorNomeDfe(xmlNode* raiz, const char* nome, std::vector<xmlNode*>& achados);

// The attribute atributo of every element named elemento becomes an XML ID.
void RegistrarIdsDfe(xmlDoc* doc, const QString& elemento, const QString& atributo);

QString TextoDoNoDfe(xmlNode* no);
