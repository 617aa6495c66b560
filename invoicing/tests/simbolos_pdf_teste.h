#pragma once
// Independent readings of a PDF made by the program: a tool's output, and
// the symbols zbarimg finds on the first page rendered at 300 dpi by
// pdftoppm, as "TYPE:data".
#include <QProcess>
#include <QString>
#include <QStringList>

namespace simbolos_pdf {

inline QString Ferramenta(const QString& programa, const QStringList& args) {
  QProcess p;
  p.start(programa, args);
  if (!p.waitForFinished(60000)) return QStringLiteral("(sem resposta)");
  return QString::fromUtf8(p.readAllStandardOutput());
}

inline QStringList Simbolos(const QString& pdf, const QString& pasta) {
  const QString base = pasta + "/pagina";
  Ferramenta("pdftoppm", {"-r", "300", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, base});
  return Ferramenta("zbarimg", {"-q", base + ".png"}).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace simbolos_pdf
