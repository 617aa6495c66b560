// The PDF files of the report run and the fixed-width font of the text
// reports' own PDF.
#include <QDir>
#include <QFont>

#include "foundation/ini/caminho.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/saidas.h"

namespace {
QString NaPasta(const QString& pasta, const QString& nome) {
  return QDir(ResolverCaminho(pasta)).filePath(nome);
}
}  // namespace

QString CaminhoPdfImpressao() {
  if (PastaImpressao.isEmpty() || !QDir(ResolverCaminho(PastaImpressao)).exists()) return {};
  return NaPasta(PastaImpressao, QStringLiteral("s.pdf"));
}

QString CaminhoPdfEmail() { return NaPasta(PastaArquivosTemporarios, QStringLiteral("Romaneio.pdf")); }

QString CaminhoPdfTexto() { return NaPasta(PastaImpressao, QStringLiteral("teste2.pdf")); }

QFont FontePdfTexto(int tamanhoFonteTexto, bool paisagem) {
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  if (tamanhoFonteTexto == 12) {
    f.setPointSize(12);
  } else {
    f.setBold(true);
    f.setPointSize(paisagem ? 10 : 8);
  }
  return f;
}
