#include "foundation/ui/auxiliar_campo.h"

#include <utility>

namespace {
AuxiliaresCampo& instalados() {
  static AuxiliaresCampo a;
  return a;
}
}  // namespace

void AbrirAuxiliarCampo(QWidget* controle) {
  if (instalados().Abrir) instalados().Abrir(controle);
}

void PreencherDataAtual(QWidget* controle) {
  if (instalados().DataAtual) instalados().DataAtual(controle);
}

AuxiliaresCampo InstalarAuxiliaresCampo(AuxiliaresCampo aux) {
  return std::exchange(instalados(), std::move(aux));
}
