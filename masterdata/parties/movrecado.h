#pragma once
// The notes dialog tmovRecado ("Movimento de Recados"): a note for a
// customer in `recado`, usually about a product the customer wants (the
// reference, colour and size of a variant).  The customer register opens
// it modally with the customer's code in eCodCli.  "OK" records the note
// and closes; with nothing recorded it stays open ("Cliente inexistente").
#include "foundation/ui/form.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class tmovRecado : public TForm {
  Q_OBJECT
public:
  explicit tmovRecado(QWidget* dono = nullptr);

  QLineEdit *eCodCli, *eCli, *eCodMer, *eMer, *eCodPadMer, *ePadMer, *eTam;
  QPlainTextEdit* mObs;
  QPushButton *bOk, *bCancelar;

  void bOkClick();

private:
  bool GravarRecado();
  void MostrarCliente();
  void MostrarMercadoria();

  bool gravado_ = false;
};
