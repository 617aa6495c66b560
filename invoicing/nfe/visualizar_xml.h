#pragma once
// An answer of the tax authority shown as indented XML in a read-only
// pane (nothing is written to disk).
#include <QString>

class QPlainTextEdit;

// The text indented two spaces per level; a text that is no well-formed XML
// is answered as given.
QString XmlIndentado(const QString& xml);
void LoadXML(const QString& xml, QPlainTextEdit& painel);
