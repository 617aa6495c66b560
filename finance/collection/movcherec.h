#pragma once
// "Inserir Cheques Recebidos": the dialog through which the received-cheques
// register adds its cheques, one per "Confirma", into the register's own
// table (ChRec), staying open for the next one with the next cheque number
// proposed.  The register opens it instead of inserting, giving its table
// and the category of its filter; the dialog's "Categoria:" starts with
// that category and the category it shows is the one stored.
#include <QString>

#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;
class TDataSet;

class tMovCheRec : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString CodCatFiltro MEMBER CodCatFiltro)
public:
  explicit tMovCheRec(QWidget* dono = nullptr);

  TDataSet* pCheRec = nullptr;   // the register's cheque table
  QString CodCatFiltro;          // the register's filter category

  QLineEdit *eCodBan, *eBan, *eAGe, *eCon, *eChe, *eEmi, *eVal;
  QLineEdit *eDatEmi, *eDatPre, *eDatLan, *eHis, *eCodCat, *eCat;
  QPushButton *bCon, *bFec;

  void Confirmar();   // "Confirma"

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  bool ChequeExiste();
  bool InserirCheque();
  void ProporProximoCheque();
};
