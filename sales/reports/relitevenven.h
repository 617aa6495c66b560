#pragma once
// trelIteVenVen ("Relatório de Itens Vendidos por Vendedor"): every item of
// the sales of a period, seller by seller, with the item's share of its
// sale's net value and the sale's difference between net and gross, and
// the totals per seller; printed as a 132-column listing with a block per
// seller and a summary.
#include <QString>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class Consulta;
class QPushButton;
class QTableWidget;
class tEditFind;
class tRelSof1;

class trelIteVenVen : public TForm {
  Q_OBJECT
public:
  explicit trelIteVenVen(QWidget* dono = nullptr);

  Consulta* q;
  tEditFind *eCodCat, *eDatVen, *eCodMer, *eCodVen;
  QPushButton *Button1, *bImp;
  QTableWidget *sg, *sgSom;

  // "Consultar": fills the item grid and the seller totals.
  void Button1Click();
  // "Imprimir": the listing of the grids.
  void bImpClick();

private:
  void PrepararGrades();
  void AcrescentarLinha();
  void SomarVendedor(const QString& vendedor, const Decimal& total, const Decimal& quantidade);
  // The listing (relitevenven_impressao.cpp).
  void ImprimeSof();
  void CabecalhoPagina();
  void ConferirPagina();
  QString Celula(const QTableWidget* grade, int linha, int coluna) const;

  QString sql;
  tRelSof1* relatorio_ = nullptr;
};
