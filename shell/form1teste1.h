#pragma once
// The on-screen numeric keypad TForm1Teste1, for touch screens (weights and
// purchase codes at the deboning station).  The caller creates it by class
// name, sets Destino (and may set the caption), shows it modally; "&Confirmar"
// copies eTec into Destino and ends with mrOk, "&Cancelar" with mrCancel.
#include <QPointer>

#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;

class TForm1Teste1 : public TForm {
  Q_OBJECT
public:
  explicit TForm1Teste1(QWidget* dono = nullptr);

  QPointer<QLineEdit> Destino;
  QLineEdit* eTec;

private:
  void Confirmar();
};
