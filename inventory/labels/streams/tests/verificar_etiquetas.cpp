// The label-stream checker from the command line, for the acceptance
// scenarios that print labels to a file through the real program:
//   verificar_etiquetas ppla|pplb|epl2 ARQUIVO
// prints each fault found on its own line and exits 1 when there is any,
// 2 when the file cannot be read or the language is unknown, 0 otherwise.
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "inventory/labels/streams/tests/verificador_etiquetas.h"

namespace {

using Verificador = QStringList (*)(const QByteArray&);

Verificador VerificadorDaLinguagem(const QString& linguagem) {
  if (linguagem == QLatin1String("ppla")) return verificador_etiquetas::VerificarPPLA;
  if (linguagem == QLatin1String("pplb")) return verificador_etiquetas::VerificarPPLB;
  if (linguagem == QLatin1String("epl2")) return verificador_etiquetas::VerificarEPL2;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  QTextStream erro(stderr);
  const Verificador verificar = argc == 3 ? VerificadorDaLinguagem(QString::fromLocal8Bit(argv[1])) : nullptr;
  if (!verificar) {
    erro << "uso: verificar_etiquetas ppla|pplb|epl2 ARQUIVO\n";
    return 2;
  }
  QFile arquivo(QString::fromLocal8Bit(argv[2]));
  if (!arquivo.open(QIODevice::ReadOnly)) {
    erro << "não foi possível ler " << arquivo.fileName() << ": " << arquivo.errorString() << "\n";
    return 2;
  }
  const QByteArray bytes = arquivo.readAll();
  if (bytes.isEmpty()) {
    erro << arquivo.fileName() << " está vazio\n";
    return 1;
  }
  const QStringList falhas = verificar(bytes);
  for (const QString& f : falhas) erro << f << "\n";
  return falhas.isEmpty() ? 0 : 1;
}
