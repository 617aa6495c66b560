#include "shell/tabelas_referencia.h"

#include "shell/corretivas/carregadores_referencia.h"

void InstalarCarregadoresReferencia() {
  CarregadoresReferencia& c = CarregadoresReferenciaAtuais();
  c.CodigosAnp = ImportarCodigosAnp;
  c.Cidades = ImportarCidades;
  c.NcmNbs = ImportarNcmNbs;
}
