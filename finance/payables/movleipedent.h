#pragma once
// "Leitura de Pedido de Entrada (compra)": the code of a purchase typed and
// looked up on every change; its date, supplier and value show while the
// order exists, and "&Confirmar" ends with OK only for an order whose stock
// is not posted yet ("Pedido já baixado" otherwise).  Pedido holds the order
// confirmed.
#include "foundation/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class tMovLeiPedEnt : public TForm {
  Q_OBJECT
  Q_PROPERTY(int Pedido READ Pedido)
public:
  explicit tMovLeiPedEnt(QWidget* dono = nullptr);

  int Pedido() const { return pedido_; }

  QLineEdit *ePed, *eDat, *eFor, *eValBru;
  QLabel* lAvi;
  QPushButton *bConfirmar, *bCancelar;

private:
  void ePedChange();
  int pedido_ = 0;
};
