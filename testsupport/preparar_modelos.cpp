// Builds the templates the database tests clone, on the cluster test.sh
// started (PGTEST_HOST, PGTEST_PORT).  Fails, naming them, on any problem of
// the shipped dictionary: no test should start from a schema the program
// itself would not build cleanly.
#include <QByteArray>
#include <cstdio>
#include <exception>

#include "foundation/ui/aplicacao.h"
#include "testsupport/cluster_teste.h"
#include "testsupport/modelo_teste.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Aplicacao app(argc, argv);
  try {
    const QStringList problemas = CriarModelosTeste(ClusterTeste::DoAmbiente());
    for (const QString& p : problemas) std::fprintf(stderr, "modelo de teste: %s\n", qPrintable(p));
    return problemas.isEmpty() ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "modelo de teste: %s\n", e.what());
    return 1;
  }
}
