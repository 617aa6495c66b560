#include "shell/etapas_inicio.h"

EtapasInicio& EtapasInicioAtuais() {
  static EtapasInicio etapas;
  return etapas;
}

void ExecutarEtapa(const EtapasInicio::Etapa& etapa, QMainWindow& janela) {
  if (etapa) etapa(janela);
}
