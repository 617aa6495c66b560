#pragma once
// TRelOrdCom ("Relatório Ordem de Compra"): one line per purchase order
// with what it asked for, received and still waits for, in quantity and
// value; its items by reference and colour with a column per size and its
// note when asked; the ticked orders as break levels with subtotals and the
// overall total, as a 132-column text report on \ini\RelOrdCom.ini, always
// previewed.
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "foundation/ui/form.h"
#include "purchasing/reports/situacao_ordem.h"

class Consulta;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class tEditFind;
class tOrder;
class tRelSof1;

class TRelOrdCom : public TForm {
  Q_OBJECT
public:
  explicit TRelOrdCom(QWidget* dono = nullptr);

  Consulta *q, *qIte;
  tEditFind *eCodCat, *eDatEmi, *eCodFor, *eDatPre, *eCodCenCus;
  QCheckBox *cbSitEfe, *cbSitPen, *cbApePar;   // "Situação:"
  QRadioButton *rbConSim, *rbConNao, *rbConAmb;  // "Confirmada:"
  QCheckBox *cbVisObs, *cbVisIte;
  QGroupBox* rgVisIte;                          // "Quantidade:"
  QRadioButton *rbVisItePed, *rbVisItePen, *rbVisIteAte;
  tOrder* lbOrd;
  QPushButton* bImp;

  // "Pesquisar": with no situation ticked, both are.
  void bImpClick();

private:
  struct ItemRelOrdCom {
    ItemOrdemCompra saldo;
    QString referencia, mercadoria, cor, tamanho;
  };
  void LerItens();
  QStringList LinhasFiltros() const;
  void Cabecalho();
  void ImprimeSof();
  void ImprimirItens(const std::vector<ItemRelOrdCom>& itens);

  QString sql;
  std::map<int, std::vector<ItemRelOrdCom>> itens_;
  tRelSof1* relatorio_ = nullptr;
};
