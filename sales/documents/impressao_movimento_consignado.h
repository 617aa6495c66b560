#pragma once
// The printout of one consignment movement on \ini\ImpVenCon.ini (customer
// mode) or \ini\ImpComCon.ini (supplier mode): the movement and its party
// in the header, one item band per reference (and colour) with its sizes
// and observation lines, and the totals (per unit of measure with the
// installation option ImprimirTotaisPorUnidade) in the final band.  No
// widgets of its own: the form owns the engine and the grids.
#include <QString>

class QTableWidget;
class TDataSet;
class tRelSof1;
struct MembroDocumento;

struct DadosImpressaoMovimentoConsignado {
  TDataSet* cabecalho = nullptr;        // the movement (`VenCon`)
  bool VenCon = true;                   // customer mode; false: supplier
  const QTableWidget* itens = nullptr;  // the register's item grid
  const QTableWidget* totais = nullptr; // its totals row
  QTableWidget* trabalho = nullptr;     // the work grid the print fills
  // The register's member: the items' whole unit values are read from its
  // item table, so a line's total is what the movement charges.
  const MembroDocumento* membro = nullptr;
};

// The layout of the mode, under the program folder.
QString LayoutMovimentoConsignado(bool venCon);

// Fills the report (the engine's print routine, run again from the preview).
void ImprimirMovimentoConsignado(tRelSof1& motor, const DadosImpressaoMovimentoConsignado& d, bool visualizar);
