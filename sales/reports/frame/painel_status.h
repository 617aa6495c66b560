#pragma once
// The bottom status panel of a report form: every 300 ms the time "hh:nn"
// and the date "dd-mm-yy", the form kept maximised, and the hint line:
// while the form is active the application's hint goes there as it comes;
// when there is none, the focused control's status tip, else the long part
// (after "|") of its tooltip, at most 200 characters.
class QLabel;
class QTimer;
class TForm;

// The panel's timer, running; a form stops it while it prints.
QTimer* LigarPainelStatus(TForm& form, QLabel* lRod, QLabel* lDat, QLabel* lHor);

// The long part of a hint: after the first "|", or the whole hint.
class QString;
QString DicaLonga(const QString& dica);
