#pragma once
// tMovNovDis ("Novo Distrato "): the rescission of the contract its caller
// gives (CodCli, CgcCli, fan, CodCon, vTipCon, then the property code typed
// into eCodDesImo, which loads the lists).  "Confirma" opens the
// rescission data and the unpaid instalments, where the ones the customer
// still owes are ticked; "&Confirmar" rescinds the contract and closes with
// OK.  A contract with uncleared pre-dated cheques shows them instead and
// cannot be rescinded.
#include <QString>

#include "foundation/ui/form.h"
#include "realestate/contracts/distrato_contrato.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class tMovNovDis : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString CodCli MEMBER CodCli)
  Q_PROPERTY(QString CgcCli MEMBER CgcCli)
  Q_PROPERTY(QString fan MEMBER fan)
  Q_PROPERTY(QString CodCon MEMBER CodCon)
  Q_PROPERTY(int vTipCon MEMBER vTipCon)
public:
  explicit tMovNovDis(QWidget* dono = nullptr);

  QString CodCli, CgcCli, fan, CodCon;
  int vTipCon = 0;

  QGroupBox *pImo, *pChe, *pDad, *pPar;
  QLineEdit *eCodDesImo, *eDesImo, *eData, *eQua, *eCodBai, *eLot;
  QLineEdit *eDatDis, *eValRee, *eValRes, *eValMulRec, *eMotDis, *eNumParMul, *eNumParPag, *eValRec;
  QLabel* lNumParMul;
  QTableWidget *dbParRec, *dbChe;
  QPushButton *bCon, *bDev, *bRec, *BitBtn1, *bCan;

  void PreencheqParRec();
  void bConClick();
  void ReceberClick();
  void BitBtn1Click();

private:
  void SomarValorReceber(int linha);
  DadosDistrato DadosDaTela() const;

  ListaDistrato lista_;
  Decimal valorReceber_;
};
