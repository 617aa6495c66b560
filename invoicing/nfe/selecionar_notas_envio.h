#pragma once
// The choice of today's notes to handle at once (the send of a model, the
// city batch of the service notes): the own notes of a model still in entry
// or refused (status 0, 2 or none; a cancelled note is never offered), all
// ticked, in the form's panel pNotFisEnv.
#include <QString>

class FormNotaFiscal;

// The chosen notes' keys joined by ";"; empty when none is chosen or the
// panel is cancelled.
QString EscolherNotasDoDia(FormNotaFiscal& f, const QString& modelo, const QString& legenda,
                           const QString& dialogo);
// The send's choice: the notes of the form's model.
QString SelecionarNotasEnvio(FormNotaFiscal& f);
