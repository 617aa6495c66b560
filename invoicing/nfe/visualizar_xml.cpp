#include "invoicing/nfe/visualizar_xml.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
constexpr int kAlturaResposta = 180;
}  // namespace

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

// The tab goes under the form's contents; it shows once an answer is in it.
QPlainTextEdit& MemoRespForm(QWidget& form) {
  if (auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("MemoResp"))) return *memo;
  auto* abas = new QTabWidget(&form);
  abas->setObjectName(QStringLiteral("pcResp"));
  abas->setMaximumHeight(kAlturaResposta);
  auto* memo = new QPlainTextEdit;
  memo->setObjectName(QStringLiteral("MemoResp"));
  memo->setReadOnly(true);
  abas->addTab(memo, QStringLiteral("Resposta CCe"));
  abas->hide();
  if (auto* disposicao = qobject_cast<QBoxLayout*>(form.layout())) disposicao->addWidget(abas);
  QObject::connect(memo, &QPlainTextEdit::textChanged, abas,
                   [abas, memo] { abas->setVisible(!memo->document()->isEmpty()); });
  return *memo;
}
