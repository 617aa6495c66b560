#pragma once
// The notice of a new feature: shown the first four times a user meets it
// on a form (count "NovoRecurso" of section form name + "." + feature key +
// "." + user code of \ini\config.ini, grown at every call).
#include <QString>

class QWidget;
class TForm;

// painel: the caller's own notice, or nullptr for the standard one with the
// feature's text.
void AvisarNovoRecurso(TForm& form, const QString& texto, const QString& chaveRecurso, QWidget* painel = nullptr);

// The standard notice as the form becomes active: once per showing of the
// form (closing the notice, or a question, activates the form again), and
// never over a question the user must answer: an activation while another
// modal window is up leaves the notice to the next one.
void AvisarNovoRecursoAoAtivar(TForm& form, const QString& texto, const QString& chaveRecurso);
