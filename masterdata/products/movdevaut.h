#pragma once
// TmovDevAut ("Cadastro de Devoluções Automáticas"): the items that go back
// into stock by themselves whenever the product vCodMer is sold (`DevAut`:
// the product sold `CodMerMas`, the one returned `CodMerSla` and the
// quantity per unit sold `Qua`, four decimals).  The list qDevAut; the entry
// panel pIns, titled "Inserir" or "Alterar", takes the returned product by
// its reference and the quantity.
#include "foundation/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class Consulta;
class TDataSource;
class TDBGrid;

class TmovDevAut : public TForm {
  Q_OBJECT
public:
  explicit TmovDevAut(QWidget* dono = nullptr);

  int vCodMer = 0;

  Consulta* qDevAut;
  TDataSource* dsDevAut;
  TDBGrid* DBGrid1;
  QPushButton* bIns;
  QPushButton* bAlt;
  QPushButton* bExc;
  QPushButton* bFec;
  QWidget* pIns;
  QLabel* lTit;
  QLineEdit* eCodBar;
  QLabel* lMer;
  QLabel* lUni;
  QLineEdit* eQua;
  QPushButton* bCom;
  QPushButton* bCan;

  void AbrirLista();
  void bInsClick();
  void bAltClick();
  void bExcClick();
  void bComClick();
  void bCanClick();

private:
  void MostrarInsumo();
  void FecharEntrada();
};
