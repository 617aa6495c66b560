#pragma once
// The font and colour dialogs of the layout designer and of the field
// set-up, run through the dialog seam (a test answers them by the dialog's
// name, "FontDialog" or "ColorDialog", setting the current font or colour).
#include <QColor>
#include <QFont>

class QWidget;

// True when the user confirmed; fonte / cor then hold the choice.  With a
// text colour to choose (corTexto), the colour dialog "ColorDialogFonte"
// follows a confirmed font (cancelled, the colour stays).
bool EscolherFonte(QFont& fonte, QWidget* pai = nullptr, QColor* corTexto = nullptr);
bool EscolherCor(QColor& cor, QWidget* pai = nullptr);
