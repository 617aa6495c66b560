#include "foundation/arquivos/atalho.h"

#include <QFile>

#include "foundation/ini/caminho.h"

namespace {
// A value of a desktop entry with its escapes (\\ \n \r \t) undone.
QString DesfazerValorEntrada(const QString& valor) {
  QString r;
  for (qsizetype i = 0; i < valor.size(); ++i) {
    if (valor[i] != u'\\' || i + 1 == valor.size()) {
      r += valor[i];
      continue;
    }
    const QChar c = valor[++i];
    r += c == u'n' ? QChar(u'\n') : c == u'r' ? QChar(u'\r') : c == u't' ? QChar(u'\t') : c;
  }
  return r;
}

// The first item of an Exec line, quotes and their escapes undone.
QString PrimeiroItemExec(const QString& exec) {
  const QString linha = exec.trimmed();
  if (!linha.startsWith(u'"')) return linha.section(u' ', 0, 0);
  QString item;
  for (qsizetype i = 1; i < linha.size(); ++i) {
    if (linha[i] == u'\\' && i + 1 < linha.size()) item += linha[++i];
    else if (linha[i] == u'"') break;
    else item += linha[i];
  }
  return item.replace(QStringLiteral("%%"), QStringLiteral("%"));
}
}  // namespace

QString ObterDestinoAtalho(const QString& arquivo) {
  QFile f(ResolverCaminho(arquivo));
  if (!f.open(QIODevice::ReadOnly)) return {};
  bool naEntrada = false;
  while (!f.atEnd()) {
    const QString linha = QString::fromUtf8(f.readLine()).trimmed();
    if (linha.startsWith(u'[')) naEntrada = linha == QLatin1String("[Desktop Entry]");
    else if (naEntrada && linha.startsWith(QLatin1String("Exec=")))
      return PrimeiroItemExec(DesfazerValorEntrada(linha.mid(5)));
  }
  return {};
}
