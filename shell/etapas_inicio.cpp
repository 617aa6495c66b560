#include "shell/etapas_inicio.h"

EtapasInicio& EtapasInicioAtuais() {
  static EtapasInicio etapas;
  return etapas;
}

void ExecutarEtapa(const EtapasInicio::Etapa& etapa, QMainWindow& janela) {
  if (etapa) etapa(janela);
}

void Encadear(EtapasInicio::Etapa& etapa, EtapasInicio::Etapa nova) {
  etapa = [anterior = std::move(etapa), nova = std::move(nova)](QMainWindow& janela) {
    if (anterior) anterior(janela);
    nova(janela);
  };
}
