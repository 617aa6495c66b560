#include "inventory/labels/streams/pdf_etiquetas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "foundation/sessao/sessao.h"

QString PrepararPdfEtiquetas() {
  const QString pasta = ResolverCaminho(PastaImpressao);
  if (PastaImpressao.isEmpty() || !QFileInfo(pasta).isDir()) return {};
  const QString alvo = QDir(pasta).filePath(QStringLiteral("s.pdf"));
  if (QFileInfo::exists(alvo) && !QFile::remove(alvo))
    throw EArquivo(QStringLiteral("Não foi possível apagar o arquivo ") + alvo, alvo);
  return alvo;
}
