#pragma once
// Pieces of XML text found by plain text search, and the XML declaration.
#include <QByteArray>
#include <QString>

// The text after the first inicio up to the next fim; empty when either
// marker is missing.
QString ConteudoEntreMarcas(const QString& texto, const QString& inicio, const QString& fim);
// The content of the first element so named, letter case ignored, with or
// without a namespace prefix ("soap:Body" for "Body"); empty when absent.
QString ConteudoElemento(const QString& texto, const QString& nome);
// The text with an XML declaration of version 1.0 and encoding UTF-8 in
// front unless the first 50 characters already declare "utf-8".
QString ComDeclaracaoUTF8(const QString& texto);
// The same in UTF-8 bytes.
QByteArray ConverterParaUTF8(const QString& texto);
// The first "<?" ... "?>" removed.
QString RemoverDeclaracaoXml(const QString& texto);
