#pragma once
// tRelInfComCli ("Informação Comercial de Cliente"): one customer's
// purchases, open instalments, credit limit and payment delays, with the
// rows behind them in a grid; it asks for the customer as it opens.
#include <QString>

#include "foundation/ui/form.h"

class Consulta;
class QLabel;
class QLineEdit;
class QPushButton;
class TDBGrid;
class TDataSource;

class tRelInfComCli : public TForm {
  Q_OBJECT
public:
  explicit tRelInfComCli(QWidget* dono = nullptr);

  Consulta *qPriUltVen, *qIteCom, *qParNaoPag, *qParAtr, *qMedAtr;
  QLabel *lCodCli, *lCli, *eQuaVen, *eDatPriCom, *eValComRec, *eDatValComRec, *eDatMaiVen, *eValMaiVen, *eIntMedVen,
      *eValMedVen, *eValConVen, *eValConAVen, *eValTotCon, *lNumPagAtr, *lNumPagDia, *lMedAtr, *lLimCre;
  QPushButton *bComRea, *bIteCom, *bParNaoPag, *bVerAtr, *bCadCli, *Button1;
  QLineEdit *eCodCli, *eDatIni;
  TDBGrid* dgRes;
  TDataSource* dsRes;
  QString sqlPriUltVen, sqlParAtr, sqlIteCom, sqlParNaoPag, sqlMedAtr;

  void bComReaClick();
  void bIteComClick();
  void bParNaoPagClick();
  void bVerAtrClick();
  void bMedAtrClick();
  void bCadCliClick();
  // The customer lookup; the chosen code goes into eCodCli.
  void Button1Click();

protected:
  void showEvent(QShowEvent* e) override;

private:
  void eCodCliChange();
  void Mostrar(Consulta* q);
  int codCli_ = 0;   // the customer shown; 0 before one is chosen
  bool pediuCliente_ = false;
};
