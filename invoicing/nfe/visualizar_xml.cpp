#include "invoicing/nfe/visualizar_xml.h"

#include <QPlainTextEdit>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

QString XmlIndentado(const QString& xml) {
  QString saida;
  QXmlStreamReader leitor(xml);
  QXmlStreamWriter escritor(&saida);
  escritor.setAutoFormatting(true);
  escritor.setAutoFormattingIndent(2);
  while (!leitor.atEnd()) {
    leitor.readNext();
    if (leitor.isWhitespace()) continue;
    escritor.writeCurrentToken(leitor);
  }
  return leitor.hasError() ? xml : saida;
}

void LoadXML(const QString& xml, QPlainTextEdit& painel) {
  painel.setReadOnly(true);
  painel.setPlainText(XmlIndentado(xml));
}

QPlainTextEdit& MemoRespForm(QWidget& form) {
  if (auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("MemoResp"))) return *memo;
  auto* memo = new QPlainTextEdit(&form);
  memo->setObjectName(QStringLiteral("MemoResp"));
  memo->setReadOnly(true);
  memo->hide();
  return *memo;
}
