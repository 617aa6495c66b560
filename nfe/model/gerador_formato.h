#pragma once
// How the element writer turns a field's value into its text.
#include <QString>

#include "nfe/model/enumerados.h"
#include "nfe/model/valor_campo.h"

struct TGeradorOpcoes;

struct CampoFormatado {
  QString texto;
  bool vazio = false;          // an optional field so valued is left out
  bool conteudoInvalido = false;  // tcEsp that is not a run of digits
};

// The five decimal types.
bool TipoCampoDecimal(TnfTipoCampo tipo);
// min is the size the text is left-filled to (already raised by one for the
// decimal types when the writer raises it).
CampoFormatado FormatarValorCampo(TnfTipoCampo tipo, const TValorCampo& valor, int min, int ocorrencias,
                                  const TGeradorOpcoes& opcoes);
