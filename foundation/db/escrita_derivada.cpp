#include "foundation/db/escrita_derivada.h"

#include <QHash>

namespace {
QHash<QString, EscritaDerivada>& Escritas() {
  static QHash<QString, EscritaDerivada> escritas;
  return escritas;
}
}  // namespace

void RegistrarEscritaDerivada(const QString& tabela, EscritaDerivada escrita) {
  Escritas().insert(tabela.trimmed().toLower(), std::move(escrita));
}

const EscritaDerivada* EscritaDerivadaDe(const QString& tabela) {
  const auto it = Escritas().constFind(tabela.trimmed().toLower());
  return it == Escritas().constEnd() ? nullptr : &*it;
}
