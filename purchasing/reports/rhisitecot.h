#pragma once
// TRelHisIteCot ("Relatório de Histórico dos Itens de Requisição"): per
// requisition, the day its first sent item went to the suppliers, exceeded
// the spending ceiling and became a purchase order, as the operation log
// has them, as a text report on \ini\RelHisIteCot.ini.
#include <QDate>
#include <QString>

#include "foundation/ui/form.h"
#include "purchasing/reports/filtros_cotacao.h"

class Consulta;
class QPushButton;
class tEditFind;
class tOrder;
class tRelSof1;

// The log dates of one requisition: those of its first item (in item
// order) that was sent to the suppliers; all invalid when none was.
struct HistoricoRequisicao {
  QDate envio, teto, ordem;
};
// Reads them from the log by the items' codes and the 10-character
// beginnings of the log texts, in one query.
HistoricoRequisicao LerHistoricoRequisicao(Consulta& q, int codCot);

class TRelHisIteCot : public TForm {
  Q_OBJECT
public:
  explicit TRelHisIteCot(QWidget* dono = nullptr);

  Consulta *q, *qLog;
  tEditFind *eDatEmi, *eCodCenCus;
  tOrder* lbOrd;
  QPushButton* bImp;

  // "Pesquisar": the report; with no requisition, the page header alone.
  void bImpClick();

private:
  void Cabecalho();
  void ImprimeSof();

  FiltrosCotacao filtros_;
  QString sql;
  tRelSof1* relatorio_ = nullptr;
};
