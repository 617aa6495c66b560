#include "fiscal/email/pacote_fiscal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "foundation/arquivos/compactacao.h"
#include "foundation/arquivos/listagem.h"
#include "foundation/erros.h"

namespace email_fiscal {
namespace {
QStringList CopiarParaPasta(const QString& pasta, const QStringList& arquivos, const Progresso& progresso) {
  progresso(QStringLiteral("Copiando arquivos para pasta temporária"));
  QStringList copias;
  for (const QString& origem : arquivos) {
    const QString copia = QDir(pasta).filePath(QFileInfo(origem).fileName());
    QFile::remove(copia);
    if (QFile::copy(origem, copia)) {
      copias << copia;
      progresso(QStringLiteral("Arquivo copiado:") + copia);
    } else {
      progresso(QStringLiteral("Erro ao copiar:") + origem);
    }
  }
  return copias;
}

bool GravarLista(const QString& caminho, const QStringList& lista) {
  QSaveFile f(caminho);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write((lista.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
  return f.commit();
}

bool Zipar(const QString& zip, const QStringList& lista) {
  try {
    for (const QString& a : lista) AdicionarArquivoZip(zip, a);
    return true;
  } catch (const EArquivo&) {
    return false;
  }
}
}  // namespace

QString Empacotar(const QString& pasta, const QString& nome, const QStringList& arquivos, bool com7z,
                  const Progresso& progresso, const DestinoStatus& destino) {
  const QStringList copias = CopiarParaPasta(pasta, arquivos, progresso);
  QStringList lista;
  ColetarArquivos(pasta, 0, false, QString(), false, true, lista);
  const QString arquivoLista = QDir(pasta).filePath(QStringLiteral("lista.txt"));
  if (GravarLista(arquivoLista, lista)) progresso(QStringLiteral("Lista salva em:") + arquivoLista);
  const QString pacote = QDir(pasta).filePath(nome + (com7z ? QStringLiteral(".7z") : QStringLiteral(".zip")));
  QFile::remove(pacote);
  bool ok = false;
  if (com7z) {
    progresso(QStringLiteral("Executando: Comp7z ") + pacote + u' ' + arquivoLista);
    ok = !lista.isEmpty() && compactar7z(pacote, pasta, lista, destino);
  } else {
    progresso(QStringLiteral("Executando:") + QStringLiteral("zip ") + pacote + QStringLiteral("  ") + arquivoLista);
    ok = !lista.isEmpty() && Zipar(pacote, lista);
  }
  for (const QString& c : copias) QFile::remove(c);
  QFile::remove(arquivoLista);
  if (!ok) {
    QFile::remove(pacote);
    return {};
  }
  progresso(QStringLiteral("Copiando:") + pacote + QStringLiteral("->") + pacote);
  return pacote;
}

}  // namespace email_fiscal
