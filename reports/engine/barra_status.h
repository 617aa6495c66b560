#pragma once
// The status bar of a report form: the time ("hh:mm") and the date
// ("dd-mm-yy") refreshed every 300 ms, and the hint of the focused control
// (the part after its first "|") while the form is the active window.
#include <QString>

class QLabel;
class QTimer;
class QWidget;

// The focused control's hint ("Hint", else its status tip, else its tool
// tip) after its first "|", at most 250 characters; empty without a
// focused control.
QString DicaDoFoco();

// Starts the form's clock; the timer belongs to the form.
QTimer* LigarBarraStatus(QWidget& form, QLabel* dica, QLabel* data, QLabel* hora);
