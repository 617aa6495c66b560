#include "foundation/arquivos/listagem.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/ini/caminho.h"
#include "foundation/relogio.h"

namespace {
QFileInfoList EntradasDaPasta(const QString& pasta) {
  return QDir(ResolverCaminho(pasta))
      .entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The extension after the last point of the name, with the point (".xml");
// empty when the name has no point.
QString ExtensaoComPonto(const QFileInfo& f) {
  const QString nome = f.fileName();
  const qsizetype ponto = nome.lastIndexOf(u'.');
  return ponto < 0 ? QString() : nome.mid(ponto);
}

QString ExtensaoSemPonto(const QFileInfo& f) { return ExtensaoComPonto(f).mid(1); }

bool XmlRecente(const QFileInfo& f) {
  const QDateTime limite(Relogio::Hoje().addDays(-31), QTime(0, 0));
  return f.lastModified() > limite;
}

bool ColetarArquivo(const QFileInfo& f, const QString& extensoes, bool somenteRecentes, bool todos) {
  if (todos) return true;
  const QString extensao = ExtensaoComPonto(f);
  if (extensao == QLatin1String(".7z")) return false;
  if (extensao.compare(QLatin1String(".xml"), Qt::CaseInsensitive) == 0) return !somenteRecentes || XmlRecente(f);
  if (extensoes.isEmpty()) return true;
  return !extensao.isEmpty() && extensoes.contains(extensao.toUpper());
}
}  // namespace

void ListarArquivosPasta(const QString& pasta, QStringList& lista, bool recursivo, const QString& extensao,
                         bool caminhoCompleto, int comDatas) {
  for (const QFileInfo& f : EntradasDaPasta(pasta)) {
    if (f.isDir()) {
      if (recursivo) ListarArquivosPasta(f.absoluteFilePath(), lista, true, extensao, caminhoCompleto, comDatas);
      continue;
    }
    if (!extensao.isEmpty() && ExtensaoSemPonto(f).compare(extensao, Qt::CaseInsensitive) != 0) continue;
    QString item = caminhoCompleto ? f.absoluteFilePath() : f.fileName();
    if (comDatas == 1) item = f.lastModified().toString(QStringLiteral("yy/MM/dd hh:mm")) + QStringLiteral(" - ") + item;
    lista.append(item);
  }
}

void BuscarArquivosExtensao(const QString& pasta, int recursivo, bool incluirPastas, const QString& extensao,
                            QStringList& lista) {
  for (const QFileInfo& f : EntradasDaPasta(pasta)) {
    if (f.isDir()) {
      if (recursivo != 1) continue;
      if (incluirPastas) lista.append(f.absoluteFilePath());
      BuscarArquivosExtensao(f.absoluteFilePath(), recursivo, incluirPastas, extensao, lista);
    } else if (ExtensaoComPonto(f).compare(extensao, Qt::CaseInsensitive) == 0) {
      lista.append(f.absoluteFilePath());
    }
  }
}

void ColetarArquivos(const QString& pasta, int recursivo, bool incluirPastas, const QString& extensoes,
                     bool somenteRecentes, bool todos, QStringList& lista) {
  for (const QFileInfo& f : EntradasDaPasta(pasta)) {
    if (f.isDir()) {
      if (recursivo != 1) continue;
      if (incluirPastas) lista.append(f.absoluteFilePath());
      ColetarArquivos(f.absoluteFilePath(), recursivo, incluirPastas, extensoes, somenteRecentes, todos, lista);
    } else if (ColetarArquivo(f, extensoes, somenteRecentes, todos)) {
      lista.append(f.absoluteFilePath());
    }
  }
}
