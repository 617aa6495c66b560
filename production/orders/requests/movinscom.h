#pragma once
// TmovInsCom ("Inserir à Composição"): an input for the composition line
// selected in the production request: the product by its reference, the
// quantity and the stage.  "Inserir" is enabled only while the reference is
// found and the quantity is not zero; the dialog does not close while the
// stage typed is an end-of-production stage.  The last reference used is
// kept in \ini\config.ini, section "movInsCom", key "Cod".
#include <optional>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;
class QTimer;

class TmovInsCom : public TForm {
  Q_OBJECT
public:
  explicit TmovInsCom(QWidget* dono = nullptr);

  QLineEdit* eCodMer;
  QLineEdit* eMer;
  QLineEdit* eQua;
  QLineEdit* eCodEtaProMer;
  QLineEdit* eDesEta;
  QPushButton* bIns;
  QPushButton* bCan;
  QTimer* Timer1;

  int CodigoMercadoria() const { return codMer_; }
  Decimal Quantidade() const;
  std::optional<int> CodigoEtapa() const;

private:
  void BuscarMercadoria();
  void BuscarEtapa();
  void Habilitar();
  bool PodeFechar();
  void Teclas(int& tecla);

  int codMer_ = 0;
  int tipEta_ = -1;   // the stage's type; -1 for no stage
};
