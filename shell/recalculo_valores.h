#pragma once
// The product-value recompute form "TMovAtuVal", held by the main window.
//
// In a production installation the form recomputes product values from
// their compositions in the background.  The main window keeps at most one
// instance and only reads two of its public members, by name:
//   codMer    a QListWidget child: the products still queued;
//   liberado  a Boolean property: true while its work is released (idle).
// The instance is a guarded reference: whoever frees the form (the
// exchange-file import does, so that imported rows are not recomputed) needs
// nothing else to make the main window forget it.
#include <QString>

class TForm;

// The instance, or nullptr.
TForm* RecalculoValores();
// Creates the instance through CriarFormulario when the installation's
// Producao switch is on, the class is registered and none exists yet.
void CriarRecalculoValores();

// What the form says about its work.  A form without the list codMer or the
// property liberado cannot be read: tMeuErro names what is missing.
struct SituacaoRecalculo {
  int fila = 0;          // products still queued
  bool liberado = true;  // its work is released
};
SituacaoRecalculo LerSituacaoRecalculo(const TForm& form);

// The footer's counter: the queue as three digits ("007"), empty when the
// queue is empty.  Raises as LerSituacaoRecalculo.
QString ContadorRecalculo(const TForm& form);

// The program may not end: Producao is on and the instance exists with
// products queued or its work not released.  Raises as LerSituacaoRecalculo.
bool RecalculoOcupado();
