#include "shell/requisicoes_liberacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include "foundation/ini/caminho.h"

namespace {
constexpr int QuantidadeNumerosRequisicao = 200000;
constexpr int TentativasSorteioRequisicao = 1000;
}  // namespace

QString PastaRequisicoes(const QString& area, const QString& direito) {
  return ResolverCaminho(QStringLiteral("\\Req\\") + area + QLatin1Char('\\') + direito);
}

QString ArquivoRespostaRequisicao(const QString& requisicao) { return requisicao + QStringLiteral(".lib"); }

bool GravarArquivoRequisicao(const QString& arquivo, const QStringList& linhas) {
  QSaveFile f(arquivo);
  f.setDirectWriteFallback(false);
  if (!f.open(QIODevice::WriteOnly)) return false;
  QString texto = linhas.join(QStringLiteral("\r\n"));
  if (!linhas.isEmpty()) texto += QStringLiteral("\r\n");
  f.write(texto.toUtf8());
  return f.commit();
}

int GravarRequisicao(const QString& area, const QString& direito, const QStringList& linhas,
                     QRandomGenerator& gerador) {
  const QString pasta = PastaRequisicoes(area, direito);
  if (!QDir().mkpath(pasta)) return -1;
  for (int tentativa = 0; tentativa < TentativasSorteioRequisicao; ++tentativa) {
    const int numero = static_cast<int>(gerador.bounded(QuantidadeNumerosRequisicao));
    const QString arquivo = pasta + QLatin1Char('/') + QString::number(numero);
    if (QFileInfo::exists(arquivo) || QFileInfo::exists(ArquivoRespostaRequisicao(arquivo))) continue;
    return GravarArquivoRequisicao(arquivo, linhas) ? numero : -1;
  }
  return -1;
}

QStringList ListarRequisicoes(const QString& pasta) {
  QStringList nomes;
  const QFileInfoList arquivos = QDir(pasta).entryInfoList(QDir::Files, QDir::Name);
  for (const QFileInfo& a : arquivos)
    if (!a.fileName().contains(QLatin1Char('.'))) nomes << a.fileName();
  return nomes;
}

QStringList LerLinhasRequisicao(const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.readAll();
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString texto = utf8(bytes);
  if (utf8.hasError()) texto = QString::fromLatin1(bytes);
  QStringList linhas = texto.split(QStringLiteral("\n"));
  for (QString& l : linhas)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  return linhas;
}

bool LiberarRequisicao(const QString& requisicao) {
  QFile::remove(requisicao);
  return GravarArquivoRequisicao(ArquivoRespostaRequisicao(requisicao), {QStringLiteral("ok")});
}
