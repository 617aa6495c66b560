#pragma once
// tMovConForImo ("Proprietários do Imóvel"): adds supplier rows to a
// property, as owners with their share of the rights together with the
// property's administration contract, or (InsCon false, "Cadastro de
// Angariadores") as canvassers with their share of the canvassing.  The
// shares of a property must add up to 100 %.
#include "foundation/ui/form.h"

class LinhasProprietarios;
class QGroupBox;
class QLineEdit;
class QPushButton;

class tMovConForImo : public TForm {
  Q_OBJECT
public:
  explicit tMovConForImo(QWidget* dono = nullptr);

  bool InsCon = true;   // owners (true) or canvassers
  int CodImo = 0;
  int vTipAdm = 0;
  QLineEdit *eDesImo, *eDatAss, *ePreAlu, *eTemAdm, *eDiaRep;
  QGroupBox *gbLista, *pCon;
  QPushButton *bConfirmar, *bCancelar;
  LinhasProprietarios* linhas;

  // Owner mode shows the contract with today's date; canvasser mode hides
  // it, with its own caption and list heading.
  void DefinirModo(bool proprietarios);
  void ConfirmarClick();

private:
  bool Validar();
  void Gravar();
};
