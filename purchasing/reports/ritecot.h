#pragma once
// TRelIteCot ("Relatório de Itens de Requisição"): the requisition items
// filtered by their issue date, cost centre and situation in the quotation,
// one line each with its quantity and the total, as a text report on
// \ini\RelIteCot.ini.
#include <QString>

#include "foundation/ui/form.h"
#include "purchasing/reports/filtros_cotacao.h"
#include "purchasing/reports/situacao_itecot.h"

class Consulta;
class QCheckBox;
class QPushButton;
class tEditFind;
class tOrder;
class tRelSof1;

class TRelIteCot : public TForm {
  Q_OBJECT
public:
  explicit TRelIteCot(QWidget* dono = nullptr);

  Consulta* q;
  tEditFind *eDatEmi, *eCodCenCus;
  // The situation boxes, in the order of SituacaoIteCot.
  QCheckBox *cbApeReq, *cbEnvFor, *cbExdTet, *cbOrdEfe, *cbRefCot;
  tOrder* lbOrd;
  QPushButton* bImp;

  // "Pesquisar": the report; with no item, the page header alone.
  void bImpClick();
  SituacoesIteCot Situacoes() const;

private:
  void Cabecalho();
  void ImprimeSof();

  FiltrosCotacao filtros_;
  QString sql;
  tRelSof1* relatorio_ = nullptr;
};
