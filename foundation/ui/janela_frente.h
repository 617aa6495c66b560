#pragma once
// Bringing a window to the front.
class QWidget;

// Restores the window when minimised, raises it and makes it the active
// window; true when it is the active window afterwards (at once when it
// already was).
bool TrazerJanelaFrente(QWidget* janela);
