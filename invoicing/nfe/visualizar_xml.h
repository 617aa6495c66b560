#pragma once
// An answer of the tax authority shown as indented XML in a read-only
// pane (nothing is written to disk).
#include <QString>

class QPlainTextEdit;
class QWidget;

// The text indented two spaces per level; a text that is no well-formed XML
// is answered as given.
QString XmlIndentado(const QString& xml);
void LoadXML(const QString& xml, QPlainTextEdit& painel);
// The form's answer pane MemoResp on its tab "Resposta CCe", made the first
// time it is asked for; the tab shows while the pane holds an answer.
QPlainTextEdit& MemoRespForm(QWidget& form);
