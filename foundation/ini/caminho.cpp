#include "foundation/ini/caminho.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "foundation/sessao/sessao.h"

namespace {

QString Normalizar(const QString& caminho) {
  QString c = caminho;
  c.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (caminho.startsWith(QLatin1Char('\\'))) {
    QString base = PastaSistema;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    c = base.isEmpty() ? c.mid(1) : base + c;
  }
  return c;
}

QString Juntar(const QString& pasta, const QString& nome) {
  if (pasta.isEmpty()) return nome;
  return pasta.endsWith(QLatin1Char('/')) ? pasta + nome : pasta + QLatin1Char('/') + nome;
}

// The entry of the folder whose name equals nome without regard to case.
QString ProcurarSemCaixa(const QString& pasta, const QString& nome) {
  const QStringList nomes = QDir(pasta.isEmpty() ? QStringLiteral(".") : pasta)
                                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot,
                                           QDir::Name);
  for (const QString& n : nomes)
    if (n.compare(nome, Qt::CaseInsensitive) == 0) return n;
  return {};
}

}  // namespace

QString ResolverCaminho(const QString& caminho) {
  const QString c = Normalizar(caminho);
  if (c.isEmpty() || QFileInfo::exists(c)) return c;

  const bool absoluto = c.startsWith(QLatin1Char('/'));
  const QStringList partes = c.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString atual = absoluto ? QStringLiteral("/") : QString();
  for (int i = 0; i < partes.size(); ++i) {
    const QString& parte = partes[i];
    const QString exato = Juntar(atual, parte);
    if (parte == QLatin1String(".") || parte == QLatin1String("..") || QFileInfo::exists(exato)) {
      atual = exato;
      continue;
    }
    const QString achado = ProcurarSemCaixa(atual, parte);
    if (achado.isEmpty()) {
      // Nothing further exists: the rest is kept as the caller wrote it.
      for (int j = i; j < partes.size(); ++j) atual = Juntar(atual, partes[j]);
      break;
    }
    atual = Juntar(atual, achado);
  }
  return atual;
}
