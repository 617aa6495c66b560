#pragma once
// The production plan printed from the production grid: the "Novas" of
// every product row, one line per reference and colour with the quantities
// under the reference's sizes, then the sets of the ticked sales orders;
// on the layout \ini\ImpOrdTr.ini, whose size labels an older layout kept
// one band too high are moved down once.  And the dispatch control sheet of
// the highlighted document's sale.  Functions over data; the production
// order form hands them what it shows.
#include <QDate>
#include <QString>
#include <vector>

#include "business/grade_celulas.h"
#include "production/orders/demand/demanda_producao.h"

class tRelSof1;

// The one-time move of the "<<TAMANHOS>>" labels of \ini\ImpOrdTr.ini one
// band down, remembered by the date in "Correcoes5.0"/"CorrigeImpOrdTr" of
// \ini\Config.ini.  A layout that does not exist (no section) is left for
// the next print and no date is written.
void CorrigirLayoutPlanoProducao();

struct DadosPlanoProducao {
  const std::vector<LinhaDemanda>* Produtos = nullptr;   // the production grid, "Novas" in Pro
  const CopiaGrade* Conjuntos = nullptr;                 // the sets grid (may be empty)
  QDate DatIni, DatFin;
  QString Vendedor;                                      // the seller's name shown
  bool Cores = false;                                    // the company uses colours (CadMer_Padrao)
};

// The size header of a reference: each size its products have, in the
// sizes' order, right-aligned in five positions.
QStringList TamanhosReferenciaPlano(const QString& referencia);

// The engine's print procedure of the plan (run again for each copy).
void ImprimirPlanoProducao(tRelSof1& r, const DadosPlanoProducao& dados, bool visualizar);

// The sales order whose dispatch sheet belongs to the highlighted document:
// the document itself in "Venda", the sale a transfer points to in
// "Transferência"; 0 in "Pedido" (customer orders are not sales orders)
// or when there is none.
int VendaDoDocumentoPlano(OrigemDemanda origem, int documento);
