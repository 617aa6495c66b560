#pragma once
// The choice of today's notes to send at once: the own notes of the form's
// model still in entry or refused (status 0, 2 or none), all ticked, in the
// panel pNotFisEnv.
#include <QString>

class FormNotaFiscal;

// The chosen notes' keys joined by ";"; empty when none is chosen or the
// panel is cancelled.
QString SelecionarNotasEnvio(FormNotaFiscal& f);
