#include "foundation/ui/traducao_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

bool InstalarTraducaoQt(QCoreApplication& app) {
  // The locale is fixed: workstations may run with LANG=C.
  auto* qt = new QTranslator(&app);
  if (qt->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(qt))
    return true;
  delete qt;
  std::fprintf(stderr, "Tradução do Qt (qtbase_pt_BR.qm) não encontrada em %s: textos do Qt em inglês\n",
               qPrintable(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
  return false;
}
