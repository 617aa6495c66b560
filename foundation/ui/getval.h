#pragma once
// The value dialog (form getVal): asks for one text, date or number.  Kind 1
// takes a date in the mask "99/99/0000" (a valid initial date is shown
// "dd/mm/yyyy", the caret on its first character), kind 2 a number (the
// initial value selected), any other kind a plain text.  "Confirma" closes it
// only when the typed value fits its kind; "Cancelar" and Esc give 2.  Enter
// moves to the next control (and presses a focused button); F3 opens the
// field aid of the focused control.  The prompt `l` is the program's label.
#include "foundation/ui/form.h"
#include "foundation/ui/mascara.h"

class QFrame;
class QLineEdit;
class QPushButton;
class tNovoLabel;

class TgetVal : public TForm {
  Q_OBJECT
public:
  explicit TgetVal(QWidget* dono = nullptr);

  // Runs the dialog modally with the given caption and prompt (each only
  // when given).  Returns the modal result; valor gets the typed text when
  // it is 1, else becomes empty.
  int GetValor(const QString& legenda, const QString& mensagem, const QString& inicial, int tipo, QString& valor);

  // The text typed so far (a date with its "/"; empty when nothing was typed).
  QString Valor() const;

private:
  void FormShow();
  bool FormCloseQuery();
  void FormKeyDown(int& tecla);

  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  QFrame* Panel1;
  tNovoLabel* l;
  QLineEdit* eVal;
  int gTipo = 0;
  QString gVlr;
  MascaraEdicao mascara_;
};
