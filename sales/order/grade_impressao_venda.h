#pragma once
// The print grid of a sale: the item grid pivoted by size (one row per
// reference and colour, or per reference), with the batch or the product
// section as the group (column 28), the storage location (27) and the brand
// (29), sorted by the printout's options.  Sizes are the column titles from
// column 30 on.
#include <QString>

class QTableWidget;

struct OpcoesImpressaoVenda {
  bool ordLot = false, agrLot = false, agrPad = false, ordLocDep = false, ordSecMer = false;
  bool ordIteMer = false;   // sections sorted by description rather than reference
  bool Grupos() const { return ordSecMer || ordLot || agrLot; }
};

// [Geral] of \ini\config.ini and the right CadPedSai.OrdIteMer.
OpcoesImpressaoVenda LerOpcoesImpressaoVenda(const QString& area);

constexpr int kColunaGrupoImpressao = 28;
constexpr int kColunaTamanhosImpressao = 30;

// grade gets the print grid of itens (the item grid is left as it is).
void MontarGradeImpressaoVenda(const QTableWidget* itens, const OpcoesImpressaoVenda& opcoes, QTableWidget* grade);
