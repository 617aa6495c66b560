#pragma once
// trelChePedS ("Relatório de Cheques das Vendas"): how each sale of a
// period was paid (cheques, cards, other forms, instalments still open,
// sales without receivable), the totals per payment type and, on request,
// per category, the sales with a discount of 3 % or more and the
// consignment outputs; the exchanges not attached to a sale always close
// the report.
#include <QString>

#include "foundation/ui/form.h"

class Consulta;
class QCheckBox;
class QPushButton;
class tEditFind;
class tRelSof1;

class trelChePedS : public TForm {
  Q_OBJECT
public:
  explicit trelChePedS(QWidget* dono = nullptr);

  tEditFind *eDatSai, *eCodCat;
  QCheckBox *cbVenDes, *cbVenCon, *cbLisTotVenCat, *cbRelRes;
  QPushButton* Button1;
  Consulta *qPedSai, *qTroDev, *qVenCon, *qChe, *qDin, *qNaoPag;

  // "Consultar": the old-period check, the filters, the run and its preview.
  void bImpClick();

private:
  bool PeriodoPermitido();
  void AbrirConsultas();
  // Printing (relchepeds_impressao.cpp).
  void ImprimeSof();
  void Cabecalho();

  QString sqlPedSai, sqlTroDev, sqlVenCon;
  QString descricaoPeriodo_, descricaoCategoria_;
  tRelSof1* relatorio_ = nullptr;
};
