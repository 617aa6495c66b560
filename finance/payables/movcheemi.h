#pragma once
// "Inserir Cheques Emitidos": the dialog through which the issued-cheques
// register adds cheques typed by hand, one per "Confirma", staying open
// with the next number proposed so a run of cheques is entered quickly.
#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;

class tMovCheEmi : public TForm {
  Q_OBJECT
public:
  explicit tMovCheEmi(QWidget* dono = nullptr);

  QLineEdit *eCodCc, *eCc, *eBan, *eChe, *eVal, *eNom, *eDatEmi, *eDatPre, *eDatLan, *eHis;
  QPushButton *bCon, *bFec;

  void Confirmar();   // "Confirma"

private:
  bool ChequeExiste();
  bool InserirCheque();
};
