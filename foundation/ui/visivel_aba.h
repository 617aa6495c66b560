#pragma once

class QWidget;

// Whether a control belongs to what the window offers: neither it nor any
// container up to `janela` was hidden, except a tab page that merely is not
// the one showing; a page whose tab was hidden or removed is not offered.
// A filter, a heading or a printout decides on this, never on isVisible():
// Qt calls a control on a tab not showing "not visible", and the same
// control counts before the window is first shown.
bool OferecidoNaJanela(const QWidget* controle, const QWidget* janela);
