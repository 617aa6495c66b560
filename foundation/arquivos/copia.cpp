#include "foundation/arquivos/copia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"

namespace {
constexpr qint64 kBlocoCopia = 8194;

[[noreturn]] void FalhaArquivo(const QFile& f, const QString& caminho) {
  throw EArquivo(QStringLiteral("Erro de entrada/saída no arquivo ") + caminho + QStringLiteral(": ") + f.errorString(),
                 caminho);
}

// Copies every entry of origem into destino; the reason in erro on failure.
bool CopiarConteudo(const QString& origem, const QString& destino, QString& erro) {
  if (!QDir().mkpath(destino)) {
    erro = QStringLiteral("não foi possível criar a pasta ") + destino;
    return false;
  }
  const QFileInfoList entradas =
      QDir(origem).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QFileInfo& e : entradas) {
    const QString alvo = QDir(destino).filePath(e.fileName());
    if (e.isDir()) {
      if (!CopiarConteudo(e.absoluteFilePath(), alvo, erro)) return false;
      continue;
    }
    try {
      CopiarArquivo(e.absoluteFilePath(), alvo);
    } catch (const EArquivo& falha) {
      erro = falha.Mensagem();
      return false;
    }
  }
  return true;
}
}  // namespace

void CopiarArquivo(const QString& origem, const QString& destino) {
  const QString de = ResolverCaminho(origem);
  const QString para = ResolverCaminho(destino);
  const QString pasta = QFileInfo(para).absolutePath();
  if (!QFileInfo(pasta).isDir()) QDir().mkdir(pasta);
  QFile entrada(de);
  if (!entrada.open(QIODevice::ReadOnly)) FalhaArquivo(entrada, de);
  QFile saida(para);
  if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate)) FalhaArquivo(saida, para);
  while (!entrada.atEnd()) {
    const QByteArray bloco = entrada.read(kBlocoCopia);
    if (entrada.error() != QFileDevice::NoError) FalhaArquivo(entrada, de);
    if (saida.write(bloco) != bloco.size()) FalhaArquivo(saida, para);
  }
  if (!saida.flush()) FalhaArquivo(saida, para);
}

bool CopiarPasta(const QString& origem, const QString& destino) {
  QString erro;
  const QString de = ResolverCaminho(origem);
  if (!QFileInfo(de).isDir())
    erro = QStringLiteral("a pasta ") + de + QStringLiteral(" não existe");
  else if (CopiarConteudo(de, ResolverCaminho(destino), erro))
    return true;
  ExibirMensagem(QStringLiteral("Erro"), QStringLiteral(" Houve um erro na cópia das imagens: ") + erro, 1, 1);
  return false;
}

qint64 TamanhoArquivo(const QString& arquivo) {
  const QString caminho = ResolverCaminho(arquivo);
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) FalhaArquivo(f, caminho);
  return f.size();
}

QDateTime DataHoraArquivo(const QString& arquivo, bool data, bool hora) {
  const QFileInfo info(ResolverCaminho(arquivo));
  if (!info.exists()) return {};
  const QDateTime momento = info.lastModified();
  if (data && hora) return momento;
  if (data) return QDateTime(momento.date(), QTime(0, 0));
  return QDateTime(QDate(1899, 12, 30), momento.time());
}
