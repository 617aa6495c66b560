#pragma once
// "Relatório de Movimento de Mercadorias": what every kind of stock
// document moved for the products and period chosen, with the previous and
// current stock, per-document detail lines with a running balance, totals
// and the stock value at current cost, as a 135-column text report on
// \ini\MovCai.ini.  Other code creates it without showing it and asks the
// movement through GerarDadosMovimentacao / PegarSaldoMovimentacao.
#include <QString>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"
#include "inventory/movement/movimentacao.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;
class QWidget;
class TRadioGroup;
class tEditFind;
class tRelSof1;

class trelMovMer : public TForm {
  Q_OBJECT
public:
  explicit trelMovMer(QWidget* dono = nullptr);
  ~trelMovMer() override;

  tEditFind *eCodCli, *eCodSecMer, *eCodSubSecMer, *eCodMar, *eCodCat, *eCodTabPre, *eCodFor, *eDat, *eCodMer;
  TRadioGroup* rgAgr;
  QComboBox* eOrd;
  QCheckBox *cbExiDesMer, *cbImpDet;
  QPushButton *Button1, *bDet;
  QWidget* pDet;
  QComboBox* cbMov;
  QTableWidget* gDet;

  int vCodMer = 0;   // a product whose net movement the run leaves in vQuaMov
  Decimal vQuaMov;
  QString CampoAgrup, ordem;
  std::vector<LinhaMovimentacao> cds1;      // the summary, in order
  std::vector<DetalheMovimentacao> tDetMov; // the documents, by date

  // The movement of the filter fields into cds1, tDetMov and vQuaMov.
  void GerarDadosMovimentacao();
  // The net movement of the product's summary row; 0 when it has none.
  Decimal PegarSaldoMovimentacao(int codmer) const;

  // "Consultar" and "Detalhes".
  void bImpClick();
  void bDetClick();

private:
  FiltroMovimento LerFiltro();
  void MostrarMovimentosDoTipo(int indice);
  // The print (relmovmer_impressao.cpp).
  void ImprimeSof();
  void CabecalhoPagina();
  void ImprimirLinhaResumo(const LinhaMovimentacao& l);
  void ImprimirDetalhes(const LinhaMovimentacao& l);
  void CabecalhoDetalhes();
  void ImprimirFim();
  bool PeriodoTerminaHoje() const;

  tRelSof1* relatorio_ = nullptr;
  std::optional<FiltroMovimento> ultimoFiltro_;   // the last run's, for the detail panel
  struct Totais;
  std::unique_ptr<Totais> totais_;
};
