#include "shell/movsql_texto.h"

#include <QRegularExpression>

bool AbreResultado(const QString& script) {
  return script.section(QLatin1Char('\n'), 0, 0).toUpper().contains(QLatin1String("SELECT"));
}

QString LeituraPaginada(const QString& script) {
  static const QRegularExpression selecao(QStringLiteral("^\\s*select\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
  if (!selecao.match(script).hasMatch()) return {};
  QString texto = script;
  while (!texto.isEmpty() && (texto.back().isSpace() || texto.back() == QLatin1Char(';'))) texto.chop(1);
  return texto;
}

bool GuardarScript(const QString& script) { return script.toUpper().startsWith(QLatin1String("SELECT")); }

QString TempoDecorrido(qint64 milissegundos) {
  return QStringLiteral("%1:%2").arg(milissegundos / 1000).arg(milissegundos % 1000, 3, 10, QLatin1Char('0'));
}

namespace {
// One replacement on line i; a line break it puts in splits the line, and
// the lines after it wait their turn.
void TrocarNaLinha(QStringList& linhas, int i, const QString& de, const QString& para) {
  const QStringList partes = QString(linhas[i]).replace(de, para).split(QLatin1Char('\n'));
  linhas[i] = partes.front();
  for (int k = 1; k < partes.size(); ++k) linhas.insert(i + k, partes[k]);
}
}  // namespace

QStringList LimparCaracteres(QStringList linhas) {
  if (!linhas.isEmpty() && linhas.front().startsWith(QLatin1Char('\''))) linhas.front().remove(0, 1);
  for (int i = 0; i < linhas.size(); ++i) {
    TrocarNaLinha(linhas, i, QStringLiteral("'#$D#$A'"), QStringLiteral("\n"));
    TrocarNaLinha(linhas, i, QStringLiteral("'#$D#$A"), QStringLiteral("\n"));
    linhas[i].replace(QStringLiteral("''"), QStringLiteral("'"));
    while (linhas[i].contains(QLatin1String("  "))) linhas[i].replace(QStringLiteral("  "), QStringLiteral(" "));
  }
  for (int i = 1; i < linhas.size(); ++i)
    if (linhas[i].startsWith(QLatin1Char('\''))) linhas[i].remove(0, 1);
  return linhas;
}
