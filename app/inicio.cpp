#include "app/inicio.h"

void IniciarSistema(QMainWindow&, const OpcoesInicio&) {}
