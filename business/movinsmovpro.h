#pragma once
// The dialog "Gerando Ordem de Produção": one production-stage transfer of
// a reference, as the sending of an order fills it and the person confirms
// it ("OK", modal result 1) or not ("Cancelar").  A new operation empties
// the cost centre; an operation that exists brings its own (`OpePro`).
#include "foundation/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class tEditFind;

class TmovInsMovPro : public TForm {
  Q_OBJECT
public:
  explicit TmovInsMovPro(QWidget* dono = nullptr);

  QLabel* lDesPro;                // the reference and its description
  QLineEdit* eCodPedPro_pro;      // "Núm.:"
  QLineEdit* eDat_pro;            // "Data:" dd/mm/yyyy
  tEditFind* eCodOpePro_pro;      // "Operação:"
  tEditFind* eCodCenCus_pro;      // "Centro Custo:"
  QLabel* lCodPed_pro;
  QLineEdit* eCodPed_pro;         // "Pedido:", hidden until filled
  QLabel* lPraTer_pro;
  QLineEdit* ePraTer_pro;         // "Prazo:", hidden
  QPushButton* bOk;
  QPushButton* bCancelar;

  void eCodOpePro_proChange();
};
