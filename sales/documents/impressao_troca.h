#pragma once
// The printout of an exchange or return on \ini\ImpTroDev.ini: the items
// pivoted by size into the work grid (the colours of one reference kept
// apart unless ImpPedSaiAgrPad merges them), one item band per row, and
// the total quantity and value in the closing band.
class QTableWidget;
class TDataSet;
class tRelSof1;
struct MembroDocumento;

struct DadosImpressaoTroca {
  TDataSet* cabecalho = nullptr;
  const QTableWidget* itens = nullptr;
  const QTableWidget* totais = nullptr;
  QTableWidget* trabalho = nullptr;
  // The column that keeps rows of one reference apart (16 the colour, 3 the
  // reference itself: colours merged); 0 as ImpPedSaiAgrPad says for exchanges.
  int colunaCor = 0;
  // The register's member: the items' whole unit values are read from its
  // item table, so a line's total is what the exchange credits.
  const MembroDocumento* membro = nullptr;
};

// Fills the report (the engine's print routine, run again from the preview).
void ImprimirTrocaDevolucao(tRelSof1& motor, const DadosImpressaoTroca& dados, bool visualizar);
