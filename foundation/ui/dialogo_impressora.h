#pragma once
// The print dialog of a print command: the installed printers, the current
// one chosen; "OK" makes the chosen printer current.  Shown through the
// dialog seam (window "PrintDialog1").
class QWidget;

// False when the user cancels (nothing changes then).  With indice, the
// dialog starts on the printer of that index among the print system's
// (below 0: the current one) and indice receives the chosen one's.
bool EscolherImpressoraDialogo(QWidget* dono, int* indice = nullptr);
