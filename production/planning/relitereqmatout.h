#pragma once
// "Relatório de Requisição de Materiais" of the work sites ("Outros"): the
// requisition items and the purchase entry items of a period, then the
// requisition quantities per work site and product, the purchases per
// customer, supplier and product, and the requisitions per product; a
// 132-column text report on \ini\RelIteReqMatOut.ini.
#include <QString>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class tRelSof1;
class CondicoesRequisicao;

class TRelIteReqMatOut : public TForm {
  Q_OBJECT
public:
  explicit TRelIteReqMatOut(QWidget* dono = nullptr);
  ~TRelIteReqMatOut() override;

  QGroupBox* pDad;
  QLineEdit *eDatIni, *eDatFin, *eCodCat, *eCat, *eCodCenCus, *eCenCus, *eCodTre, *eTre, *eCodCli, *eCli;
  QLineEdit *eCodTra, *eTra, *eCodSubEmp, *eSubEmp;
  QRadioButton *cbBaiSim, *cbBaiNao, *cbBaiAmb;
  QPushButton* BitBtn1;

  // "Pesquisar".
  void BitBtn1Click();

  // One item of a requisition (cat, cenCus/numNot, cli, for1) or of a purchase.
  struct Linha {
    int cod = 0;
    QString dat, cat, cenCus, numNot, cli, for1, mer, uni;
    Decimal qua;
  };

private:
  bool Condicoes(CondicoesRequisicao& req, CondicoesRequisicao& ped);
  // The print (relitereqmatout_impressao.cpp).
  void ImprimeSofReqMat();

  bool pedidoComCliente_ = false;
  QString sqlReqMat, sqlPedEnt;
  std::vector<Linha> requisicoes_, compras_;
  tRelSof1* relatorio_ = nullptr;
};
