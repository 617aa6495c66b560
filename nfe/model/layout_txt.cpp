#include "nfe/model/layout_txt.h"

#include "nfe/model/layout_txt_tabelas.h"

namespace {
// The field marker's terminator (U+00A8, the diaeresis).
constexpr char16_t kTerminadorCampoTxt = u'\u00A8';

// Only a to z: the terminator and any other character stay as they are.
QString MaiusculasLayoutTxt(QString linha) {
  for (QChar& c : linha)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
  return linha;
}

QString LinhaTemplateTxt(const LinhaTabelaLayoutTxt& l) {
  QString linha = (u'<' + QLatin1String(l.chave) + u'>').leftJustified(7) + u' ' + QLatin1String(l.registro);
  for (const QString& campo : QString::fromLatin1(l.campos).split(u' ', Qt::SkipEmptyParts))
    linha += u'|' + campo + kTerminadorCampoTxt;
  return linha;
}
}  // namespace

void AdicionarLinhaLayoutTXT(QString& layout, const QString& linha) {
  layout += MaiusculasLayoutTxt(linha) + u'\n';
}

QString ObterLayoutTXT(const QString& versao) {
  QString layout;
  for (const LinhaTabelaLayoutTxt& l : TabelaLayoutTxt(versao)) AdicionarLinhaLayoutTXT(layout, LinhaTemplateTxt(l));
  return layout;
}
