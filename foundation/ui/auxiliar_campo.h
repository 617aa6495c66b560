#pragma once
// The field aids of the focused control, as the shared key handler and the
// forms call them: F3, a double click or a letter typed into a code field
// opens what suits the control (a lookup, the calculator, the calendar);
// Ctrl+H puts today's date into a date field.
//
// The aids themselves belong to the lookup layer, which needs forms and the
// database; this is only the seam.  Start-up installs the real aids; a test
// installs a recording stub.  With nothing installed the aids do nothing.
#include <functional>

class QWidget;

void AbrirAuxiliarCampo(QWidget* controle);
void PreencherDataAtual(QWidget* controle);

struct AuxiliaresCampo {
  std::function<void(QWidget*)> Abrir;
  std::function<void(QWidget*)> DataAtual;
};

// Installs the aids and returns the ones installed before.
AuxiliaresCampo InstalarAuxiliaresCampo(AuxiliaresCampo aux);
