#pragma once
// TRelEfiVenCon ("Relatório de Eficiência do Consignado"): per settlement
// sale of a customer consignment, how much of what went out was kept rather
// than brought back, in pieces and in value, with the report's totals.
#include <QString>
#include <QStringList>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class Consulta;
class QPushButton;
class tEditFind;
class tRelSof1;

// (saida - volta) / saida in percent, rounded to a whole number with halves
// to the even neighbour; 100 when nothing came back, 0 when nothing went out.
int PercentualEficiencia(const Decimal& saida, const Decimal& volta);

class TRelEfiVenCon : public TForm {
  Q_OBJECT
public:
  explicit TRelEfiVenCon(QWidget* dono = nullptr);

  Consulta* q;
  tEditFind *eDatAce, *eCodCli;
  QPushButton* bCon;
  QString sql;

  // "Consultar": the settlements of the filters, printed into the preview.
  void bConClick();

private:
  void Cabecalho();
  void ImprimeSof();

  QStringList filtros_;
  tRelSof1* relatorio_ = nullptr;
};
