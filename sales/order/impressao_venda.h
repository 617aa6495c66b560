#pragma once
// The sale's printout through the report engine: what the sale hands each
// band of a layout (the sale itself, the promissory note, the forms' other
// layouts).  Both sales order forms print through here; the caller owns
// the engine, its layout and its print procedure.
#include <QString>

#include "foundation/decimal.h"

class QTableWidget;
class TDataSet;
class tRelSof1;

// What the printouts of the two sales forms state differently.
struct VarianteImpressaoVenda {
  bool entregaRetirada = true;        // pCabPag: the delivery or pick-up line under UsaVenTab
  bool parcelasNoCabecalho = false;   // pCabPag: the instalments and DesConPag too
  bool trocaDoDocumento = false;      // returned items read from the sale's exchange document
  bool totaisPorUnidade = false;      // closing values Uni00n / TotUni00n per unit of measure
  bool freteEmitenteComUm = false;    // SitFre: freight kind "1" is "Emitente" (else "Destinatário")
};

struct DadosImpressaoVenda {
  TDataSet* venda = nullptr;               // the sale table, on the sale printed
  const QTableWidget* itens = nullptr;     // the item grid
  const QTableWidget* totais = nullptr;    // its totals row
  const QTableWidget* troca = nullptr;     // the exchange's item grid (none: no returned items)
  TDataSet* maoObra = nullptr;             // the labour lines, when the form has them
  QString condicao;                        // the payment-condition text shown
  QString formatoQuantidade = QStringLiteral("%6.2n");
  bool despesasVisiveis = false;           // the expense panel is shown
  QString usaTabVen = QStringLiteral("0"); // config UsaVenTab
  VarianteImpressaoVenda variante;
};

// The print routine: the engine's data sets, bands and named values for the
// sale; run again by the engine for each copy and from the preview.
void ImprimeOrcSof(tRelSof1& motor, const DadosImpressaoVenda& dados, bool visualizar);
