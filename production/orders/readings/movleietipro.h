#pragma once
// "Leitura de Etiqueta de Produção": the reading station at a production
// cell's door.  Goods labels read into a list kept in memory, checked size
// by size against the order's transfers out of the origin cell, and turned
// into stage transfers; the work is geracao_transferencias.h's.
#include <vector>

#include "foundation/ui/form.h"
#include "production/orders/readings/etiquetas_producao.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

class TmovLeiEtiPro : public TForm {
  Q_OBJECT
public:
  explicit TmovLeiEtiPro(QWidget* dono = nullptr);

  QLineEdit *eDat, *eCodOpePro, *eOpePro, *eTip, *eCodCenCus_nOri, *eCenCus_nOri, *eCodCenCus_nDes, *eCenCus_nDes;
  QLineEdit *eNumLot, *eNumPro, *eLei, *eTotPec;
  QPushButton *bAdi, *SpeedButton1, *Button1, *Button4, *bConOk;
  QTableWidget *gLei, *sg;
  QWidget* pCon;

  // The reading list, in reading order.
  const std::vector<LeituraMercadoria>& Leituras() const { return tLei; }

  void bAdiClick();
  void SpeedButton1Click();
  void Button1Click();
  void Button4Click();

private:
  std::vector<LeituraMercadoria> tLei;

  void PrepararColunas();
  void AcrescentarLeitura(const LeituraMercadoria& l);
  void MostrarTotal();
  void EsvaziarLista();
  void MostrarConferencia(const struct GradeConferencia& g);
};
