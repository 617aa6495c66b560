#include "shell/estado_janela.h"

EstadoJanelaPrincipal& EstadoJanela() {
  static EstadoJanelaPrincipal e;
  return e;
}
