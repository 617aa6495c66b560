#pragma once
// tMovCliImoVenAvu ("Fornecedor do Imóvel"): adds customer rows as owners of
// a property administered as a sale, with their whole-number shares making
// 100 % together with the ones already recorded, and the property's
// administration contract.
#include "foundation/ui/form.h"

class LinhasProprietarios;
class QLabel;
class QLineEdit;
class QPushButton;

class tMovCliImoVenAvu : public TForm {
  Q_OBJECT
public:
  explicit tMovCliImoVenAvu(QWidget* dono = nullptr);

  int CodImo = 0;
  int vTipAdm = 0;
  QLineEdit *eDesImo, *eDatAss, *ePreAlu, *eTemAdm;
  QLabel* lPreAlu;
  QPushButton *bConfirmar, *bCancelar;
  LinhasProprietarios* linhas;

  // "Valor Mensal a Repassar:" hidden (a sale passes no monthly value).
  void OcultarValorMensal();
  void ConfirmarClick();

private:
  bool Validar();
  void Gravar();
};
