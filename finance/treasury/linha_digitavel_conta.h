#pragma once
// The panel "Linha Digitável do Boleto" of the accounts register, shown as
// the dialog "Alterar Conta Para Boleto": the first three fields of a slip's
// typeable line.  "&Inserir" ends it with mrOk.
#include "foundation/ui/form.h"

class QLineEdit;

class tLinDigCon : public TForm {
  Q_OBJECT
public:
  explicit tLinDigCon(QWidget* dono = nullptr);

  QLineEdit* eCam1;
  QLineEdit* eCam2;
  QLineEdit* eCam3;
};
