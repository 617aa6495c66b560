#pragma once
// The canonical form (C14N 1.0, comments left out) of the element to be
// signed, read straight off the text in one pass, with no tree built.
//
// It answers only for the plain XML the engine writes: an optional
// declaration, elements and attributes with unprefixed ASCII names, default
// namespace declarations with absolute URIs, character data and the
// predefined or numeric references.  The whole text is checked on the way,
// so a document that would not parse gives no answer either.  Anything else
// (comments, processing instructions, CDATA, a document type, prefixes, a
// CR or a tab or line feed inside an attribute value, ...) gives no answer:
// the caller then takes the general road (parse, then canonicalise).
#include <QByteArray>
#include <QString>
#include <optional>

struct ElementoCanonicoDfe {
  QByteArray forma;   // UTF-8, the in-scope default namespace declared on it
  qsizetype fim = 0;  // just past the element's closing tag in the text
};

// The first element named elemento; given atributoId, it must carry that
// attribute with the value id (as an ID reference to it resolves), else no
// answer.
std::optional<ElementoCanonicoDfe> CanonizarElementoDfe(const QString& xml, const QString& elemento,
                                                        const QString& atributoId = {}, const QString& id = {});
