#include "foundation/ui/dialogos.h"

#include "foundation/ui/dialogos_qt.h"

namespace {
Dialogos*& instalado() {
  static Dialogos* d = nullptr;
  return d;
}

Dialogos& padrao() {
  static DialogosQt qt;
  return qt;
}
}  // namespace

Dialogos& DialogosAtuais() { return instalado() ? *instalado() : padrao(); }

Dialogos* InstalarDialogos(Dialogos* d) {
  Dialogos* anterior = instalado();
  instalado() = d;
  return anterior;
}
