// The TXT side of the element writer: a layout line per group holds the
// group's code between "<" and ">" and one "|name¨" placeholder per field;
// the writer copies a group's lines when the group opens, puts each field's
// value into its placeholder, and at the end drops the groups that got no
// value and clears the placeholders left.
#include <QRegularExpression>
#include <algorithm>

#include "nfe/model/gerador.h"

namespace {
const QString FimLinhaTxt = QStringLiteral("\r");

QStringList LinhasTxtGerador(const QString& texto) {
  QString t = texto;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(u'\n', u'\r');
  QStringList linhas = t.split(u'\r');
  if (!linhas.isEmpty() && linhas.back().isEmpty()) linhas.removeLast();
  return linhas;
}

QString JuntarLinhasTxt(const QStringList& linhas, const QString& fim) {
  QString r;
  for (const QString& l : linhas) r += l + fim;
  return r;
}

// Every "|name¨" of the layout.
QStringList MarcadoresLayoutTxt(const QStringList& layout) {
  static const QRegularExpression marcador(QStringLiteral("\\|[^|¨]*¨"));
  QStringList r;
  for (const QString& linha : layout)
    for (auto it = marcador.globalMatch(linha); it.hasNext();) {
      const QString m = it.next().captured();
      if (!r.contains(m)) r.append(m);
    }
  return r;
}

// Drops everything up to the first ">" and lowers the last letter of the
// record name (the text before the first "|"), as the layout's record names
// are written.
QString AjustarNomeRegistroTxt(QString linha) {
  const qsizetype maior = linha.indexOf(u'>');
  if (maior < 0) return linha;
  linha = linha.mid(maior + 1).trimmed();
  const QString registro = linha.section(u'|', 0, 0);
  if (registro.size() < 3 || registro.compare(u"NOTA FISCAL", Qt::CaseInsensitive) == 0 ||
      registro.back().isDigit())
    return linha;
  const qsizetype p = linha.indexOf(registro.back(), 0, Qt::CaseInsensitive);
  linha[p] = linha[p].toLower();
  return linha;
}
}  // namespace

void TGerador::gtNivel(const QString& ID) {
  IDNivel = ID.toUpper();
  if (LayoutArquivoTXT.isEmpty() || ID.isEmpty()) return;
  FLinhaNivelTXT = LinhasTxtGerador(ArquivoFormatoTXT).size();
  const QString marca = u'<' + IDNivel + u'>';
  for (const QString& linha : LayoutArquivoTXT)
    if (linha.toUpper().contains(marca)) ArquivoFormatoTXT += linha + FimLinhaTxt;
}

void TGerador::gtCampo(const QString& Tag, const QString& ConteudoProcessado) {
  if (LayoutArquivoTXT.isEmpty()) return;
  const QString grupo = u'<' + IDNivel + u'>';
  const QString marcador = u'|' + Tag.trimmed().toUpper() + u'¨';
  QStringList linhas = LinhasTxtGerador(ArquivoFormatoTXT);
  // Only the first template: a key may bring several records sharing a tag
  // (vIPI of O07, O10 and O11), and the others must stay unfilled so that
  // the final adjustment drops them.
  for (qsizetype i = std::min(FLinhaNivelTXT, linhas.size()); i < linhas.size(); ++i) {
    QString& linha = linhas[i];
    const qsizetype p = linha.contains(grupo) ? linha.indexOf(marcador) : -1;
    if (p < 0) continue;
    linha.replace(p, marcador.size(), u'|' + ConteudoProcessado);
    ArquivoFormatoTXT = JuntarLinhasTxt(linhas, FimLinhaTxt);
    return;
  }
}

void TGerador::gtAjustarRegistros(const QString& ID) {
  if (LayoutArquivoTXT.isEmpty()) return;
  const QStringList marcadores = MarcadoresLayoutTxt(LayoutArquivoTXT);
  QStringList resultado;
  for (QString linha : LinhasTxtGerador(ArquivoFormatoTXT)) {
    const bool semValor = std::any_of(LayoutArquivoTXT.begin(), LayoutArquivoTXT.end(), [&](const QString& l) {
      return l.contains(u'¨') && l == linha;
    });
    if (semValor) continue;
    const qsizetype id = linha.indexOf(QStringLiteral("^ID^"), 1);
    if (id > 0) linha.replace(id, 4, ID);
    for (const QString& m : marcadores) linha.replace(m, QStringLiteral("|"));
    resultado.append(AjustarNomeRegistroTxt(linha));
  }
  ArquivoFormatoTXT = JuntarLinhasTxt(resultado, QStringLiteral("\r\n"));
}
