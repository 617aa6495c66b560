#include "foundation/arquivos/pastas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/dialogos.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/perfil.h"
#include "foundation/sessao/sessao.h"

namespace {
// The folder part of a path written with "\" or "/": up to the last
// separator, without it.
QString PastaDoCaminho(const QString& caminho) {
  const qsizetype barra = qMax(caminho.lastIndexOf(u'\\'), caminho.lastIndexOf(u'/'));
  return barra < 0 ? QString() : caminho.left(barra);
}

// Makes one level; a file in its way is deleted first.
bool CriarNivelPasta(const QString& nivel) {
  const QFileInfo info(nivel);
  if (info.isDir()) return true;
  if (info.exists() || info.isSymLink()) QFile::remove(nivel);
  return QDir().mkdir(nivel);
}
}  // namespace

QString PastaTemporaria() {
  const QString tmpdir = qEnvironmentVariable("TMPDIR");
  QString pasta = QDir::cleanPath(tmpdir.isEmpty() ? QDir::tempPath() : tmpdir);
  while (pasta.size() > 1 && pasta.endsWith(u'/')) pasta.chop(1);
  return pasta;
}

QString ModeloPastaTrabalho(const QString& prefixo) {
  const QString base = PastaArquivosTemporarios.isEmpty() ? PastaTemporaria() : PastaArquivosTemporarios;
  QDir().mkpath(base);
  return base + u'/' + prefixo + QStringLiteral("-XXXXXX");
}

bool CriarCaminhoPastas(const QString& pasta) {
  const QString caminho = QDir::cleanPath(ResolverCaminho(pasta));
  const QStringList partes = caminho.split(u'/', Qt::SkipEmptyParts);
  QString nivel = caminho.startsWith(u'/') ? QStringLiteral("") : QStringLiteral(".");
  for (const QString& parte : partes) {
    nivel += u'/' + parte;
    if (!CriarNivelPasta(nivel)) return false;
  }
  return true;
}

void ApagarPasta(const QString& pasta, bool recursivo) {
  QDir dir(ResolverCaminho(pasta));
  if (!dir.exists()) return;
  const QFileInfoList entradas = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QFileInfo& e : entradas) {
    if (e.isDir() && !e.isSymLink()) {
      if (recursivo) ApagarPasta(e.absoluteFilePath(), true);
    } else {
      QFile::remove(e.absoluteFilePath());
    }
  }
  dir.rmdir(dir.absolutePath());
}

QString CaminhoRelativo(const QString& base, const QString& arquivo) {
  const QString pastaBase = PastaDoCaminho(base);
  const QString pastaArquivo = PastaDoCaminho(arquivo);
  if (pastaArquivo.compare(pastaBase, Qt::CaseInsensitive) == 0) return {};
  const qsizetype n = pastaBase.size();
  const bool abaixo = pastaArquivo.size() > n && pastaArquivo.left(n).compare(pastaBase, Qt::CaseInsensitive) == 0 &&
                      (pastaArquivo[n] == u'\\' || pastaArquivo[n] == u'/');
  return abaixo ? pastaArquivo.mid(n + 1) : pastaArquivo;
}

bool ContemBits(unsigned valor, unsigned mascara) { return (valor & mascara) == mascara; }

bool SelecionarPasta(const QString& titulo, const QString& /*raiz*/, QString& pasta) {
  if (!QFileInfo(ResolverCaminho(pasta)).isDir()) pasta.clear();
  PedidoArquivo pedido;
  pedido.tipo = PedidoArquivo::Pasta;
  pedido.titulo = titulo;
  pedido.pasta = pasta.isEmpty() ? QString() : ResolverCaminho(pasta);
  const QStringList escolha = DialogosAtuais().EscolherArquivo(pedido);
  if (escolha.isEmpty() || escolha.first().isEmpty()) return false;
  pasta = escolha.first();
  return true;
}

QString CaminhoWord() {
  return TPerfil(QStringLiteral("\\ini\\config.ini")).ReadString(QStringLiteral("geral"), QStringLiteral("Editor"));
}
