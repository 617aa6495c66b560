#pragma once
// "Relatório de Pagamentos por Centro de Custos": what left the outsourced
// cost centres, one line per transfer and reference with its quantity and
// its value at the unit value of the same order's transfer into that cost
// centre, grouped by the first sort item with totals; paid and not paid
// transfers apart, and a period of the due dates typed at the payment.
// A 132-column text report on \ini\RelPagCenCus.ini.
#include <QString>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class tEditFind;
class tOrder;
class tRelSof1;

class TRelPagCenCus : public TForm {
  Q_OBJECT
public:
  explicit TRelPagCenCus(QWidget* dono = nullptr);
  ~TRelPagCenCus() override;

  tEditFind *eCodCenCus, *eTra, *ePag;
  QCheckBox *cbPag, *cbNaoPag;
  QLineEdit* eCodPedPro;
  tOrder* lbOrd;
  QPushButton* bPes;

  // "&Pesquisar".
  void bPesClick();

  // One transfer and reference out of a cost centre; valorado when the
  // order entered that cost centre, so unitario is known.
  struct Linha {
    QString codPedPro, dat, codCelOri, cenCus, codBar, mer, quebra;
    Decimal qua, unitario;
    bool valorado = false;
  };

private:
  bool CentroInterno();
  bool Ler();
  // The print (rpagcencus_impressao.cpp).
  void ImprimeSof();
  void Cabecalho();

  QString sql, sqlVal;
  std::vector<Linha> linhas_;
  tRelSof1* relatorio_ = nullptr;
};
