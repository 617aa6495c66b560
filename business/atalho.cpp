#include "business/atalho.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include "foundation/erros.h"

namespace {
// One item of an Exec line, quoted as the desktop entry format asks:
// inside double quotes, " ` $ \ take a backslash; "%" is doubled.
QString ItemExec(QString item) {
  QString r;
  for (const QChar c : item) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') r += u'\\';
    r += c;
  }
  r.replace(u'%', QStringLiteral("%%"));
  return u'"' + r + u'"';
}

// A value of a desktop entry: backslashes, line breaks and tabs escaped.
QString ValorEntrada(const QString& valor) {
  QString r;
  for (const QChar c : valor) {
    if (c == u'\\') r += QStringLiteral("\\\\");
    else if (c == u'\n') r += QStringLiteral("\\n");
    else if (c == u'\r') r += QStringLiteral("\\r");
    else if (c == u'\t') r += QStringLiteral("\\t");
    else r += c;
  }
  return r;
}

}  // namespace

QString PastaAreaTrabalho() {
  const QString env = qEnvironmentVariable("XDG_DESKTOP_DIR");
  if (!env.isEmpty()) return env;
  return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

void CriarAtalhoAreaTrabalho(const QString& Destino, const QString& Argumentos, const QString& PastaTrabalho,
                             const QString& Nome) {
  QStringList exec{ItemExec(Destino)};
  for (const QString& a : QProcess::splitCommand(Argumentos)) exec << ItemExec(a);
  const QStringList linhas{QStringLiteral("[Desktop Entry]"),
                           QStringLiteral("Type=Application"),
                           QStringLiteral("Name=") + ValorEntrada(Nome),
                           QStringLiteral("Exec=") + ValorEntrada(exec.join(u' ')),
                           QStringLiteral("Path=") + ValorEntrada(PastaTrabalho),
                           QStringLiteral("Terminal=false")};
  const QString caminho = QDir(PastaAreaTrabalho()).filePath(Nome + QStringLiteral(".desktop"));
  QSaveFile f(caminho);
  const QByteArray dados = (linhas.join(u'\n') + u'\n').toUtf8();
  if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size() || !f.commit())
    throw EArquivo(QStringLiteral("Não foi possível criar o atalho %1: %2").arg(caminho, f.errorString()), caminho);
  // Desktops start only launchers their owner may execute.
  QFile::setPermissions(caminho, QFile::permissions(caminho) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}
