#pragma once
// The shared event filter of a form: what the shared handlers need beyond
// the form's own hooks (form.h).  One filter per form, watching the form's
// controls (also those made later):
// - a double click on an edit opens its field aid (AbrirAuxiliarCampo),
//   after the edit has taken the click as usual;
// - a shortcut of the form's own menu (MainMenu1) wins over the focused
//   control's own binding of that key (an edit would keep Ctrl+Left/Right,
//   Ctrl+Insert, Ctrl+Delete for itself).
// A form that handles one of these itself switches it off for itself with
// DesligarEvento (from its constructor, before or after the filter is
// installed).  The key, activation and close handlers need no switch: a
// form that sets its own hook keeps it.
class TForm;

enum class EventoFormulario { DuploClique = 1, AtalhoDoMenu = 2 };

// Installs the form's filter; a second call does nothing.
void InstalarFiltroFormulario(TForm& formulario);

void DesligarEvento(TForm& formulario, EventoFormulario evento);
bool EventoLigado(const TForm& formulario, EventoFormulario evento);
