#pragma once
// TfrmStatus: the small borderless window that names the step the NF-e
// component is working on, for every operation of the component.  One
// instance for the run, made on first use.
#include <QWidget>

class QLabel;
class TVAZaNFe;

class TfrmStatus : public QWidget {
  Q_OBJECT
public:
  TfrmStatus();
  QLabel* lblStatus;
};

// The window of the run; null until a step was first shown.
TfrmStatus* frmStatus();

// The component's OnStatusChange: idle hides the window; a known step shows
// its text; a later step (correction letter, events and the rest) shows the
// window with its previous text.
void VAZaNFe1StatusChange(TVAZaNFe& componente);

// Attaches the window to the component.
void LigarStatusComponente(TVAZaNFe& componente);
