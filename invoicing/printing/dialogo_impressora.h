#pragma once
// The print dialog of a print command: the installed printers, the current
// one chosen; "OK" makes the chosen printer current.  Shown through the
// dialog seam (window "PrintDialog1").
class QWidget;

// False when the user cancels (nothing changes then).
bool EscolherImpressoraDialogo(QWidget* dono);
