#pragma once
// The enter and exit handlers of a form's edits (OnEnter/OnExit of the component model):
// each an event filter owned by the widget.
#include <functional>

class QWidget;

// Runs aoEntrar whenever the user moves the focus to the widget from another
// one (not when its window, active again, gives it back).
void AoEntrarCampo(QWidget* campo, std::function<void()> aoEntrar);
// Runs aoSair whenever the widget loses the focus; when it answers false the
// focus comes back to the widget.
void AoSairCampo(QWidget* campo, std::function<bool()> aoSair);
