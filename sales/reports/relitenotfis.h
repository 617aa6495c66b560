#pragma once
// TRelIteNotFis ("Relatório de Itens da Nota Fiscal"): the items of the
// fiscal documents issued under the company's CNPJ in an emission period,
// entries, exits or both, merged per document, product, CFOP and unit
// value, in the order the user arranges, the ticked order items making
// groups with subtotals, and the exit and entry totals; a 132-column
// printed listing.
#include <QString>

#include "foundation/ui/form.h"

class Consulta;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;
class TRadioGroup;
class tEditFind;
class tOrder;
class tRelSof1;
class CondicoesRelatorio;
struct TotaisIteNotFis;

class TRelIteNotFis : public TForm {
  Q_OBJECT
public:
  explicit TRelIteNotFis(QWidget* dono = nullptr);

  Consulta* q;
  tEditFind *eDat, *eCodCatCfo, *eCodCli, *eCodFor, *eCodMar, *eCodSecMer, *eCodSubSecMer, *eCodMer;
  QLineEdit *eCodNotFisIni, *eCodNotFisFin, *eCFO;
  QWidget* pDadPro;
  QCheckBox *cbNotAut, *cbNotCan;
  TRadioGroup* rgEntSai;
  tOrder* lbOrd;
  QPushButton* BitBtn1;

  // "Entrada", "Saída" or "Ambas": which party fields show.
  void rgEntSaiClick();
  // "Pesquisar": checks the filters, selects the items and prints them.
  void BitBtn1Click();

private:
  bool NumerosValidos();
  void CondicoesCfop(CondicoesRelatorio& c);
  void CondicoesParte(CondicoesRelatorio& c);
  // The listing (relitenotfis_impressao.cpp).
  void ImprimeSof();
  void CabecalhoPagina();
  void ImprimirLinha(TotaisIteNotFis& t);

  QString sqlNf;
  tRelSof1* relatorio_ = nullptr;
};
