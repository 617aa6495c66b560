#include "shell/pasta_compartilhada.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "foundation/sessao/sessao.h"

namespace {
QString Barras(QString caminho) { return caminho.replace(QLatin1Char('\\'), QLatin1Char('/')); }

// The mount table's escapes: a backslash and three octal digits per byte.
QString DesfazerEscapes(const QString& campo) {
  QByteArray bytes = campo.toUtf8();
  QByteArray saida;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\\' && i + 3 < bytes.size()) {
      bool ok = false;
      const int valor = bytes.mid(i + 1, 3).toInt(&ok, 8);
      if (ok && valor < 256) {
        saida += static_cast<char>(valor);
        i += 3;
        continue;
      }
    }
    saida += bytes[i];
  }
  return QString::fromUtf8(saida);
}

// pasta lies in ponto (a mount point) or below it.
bool Dentro(const QString& pasta, const QString& ponto) {
  if (ponto == QLatin1String("/")) return pasta.startsWith(QLatin1Char('/'));
  return pasta == ponto || pasta.startsWith(ponto + QLatin1Char('/'));
}
}  // namespace

QString FormaCompartilhada(const QString& pasta, const QString& montagens) {
  const QString caminho = Barras(pasta);
  if (caminho.startsWith(QLatin1String("//"))) return caminho;
  // The deepest mount holding the folder decides (a share may be mounted
  // under another mount).
  QString fonte, ponto;
  for (const QString& linha : montagens.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QStringList campos = linha.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (campos.size() < 2) continue;
    const QString p = DesfazerEscapes(campos[1]);
    if (Dentro(caminho, p) && p.size() >= ponto.size()) {
      ponto = p;
      fonte = Barras(DesfazerEscapes(campos[0]));
    }
  }
  if (!fonte.startsWith(QLatin1String("//"))) return caminho;
  if (fonte.endsWith(QLatin1Char('/'))) fonte.chop(1);
  const QString resto = ponto == QLatin1String("/") ? caminho.mid(1) : caminho.mid(ponto.size() + 1);
  return resto.isEmpty() ? fonte : fonte + QLatin1Char('/') + resto;
}

bool PastaDoComputador(const QString& pasta, const QString& computador, const QString& montagens) {
  return FormaCompartilhada(pasta, montagens)
      .toUpper()
      .startsWith(QStringLiteral("//") + computador.toUpper() + QLatin1Char('/'));
}

bool PastaSistemaCompartilhadaAqui() {
  QString montagens;
  QFile arquivo(QStringLiteral("/proc/self/mounts"));
  if (arquivo.open(QIODevice::ReadOnly)) montagens = QString::fromUtf8(arquivo.readAll());
  // A folder written in share form is taken as written; any other is seen
  // through its real path, so that a link into a share counts too.
  QString pasta = PastaSistema;
  if (!Barras(pasta).startsWith(QLatin1String("//"))) {
    const QString canonica = QFileInfo(pasta).canonicalFilePath();
    if (!canonica.isEmpty()) pasta = canonica;
  }
  return PastaDoComputador(pasta, Pg.gNomeComputador, montagens);
}
