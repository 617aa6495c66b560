#pragma once
// The tax discounts of a sale to the SUFRAMA free-trade area (`ImpSuf`),
// whose sum becomes the sale's value discount `ValDes`.
#include <QString>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

class TabelaMemoria;

struct LinhaSuframa {
  int CodImp = 0;
  QString Imp;
  std::optional<Decimal> Ali;     // empty: no rate given
  std::optional<Decimal> Valor;
};

// The rows the grid starts with: the sale's stored rows, or, on the first
// entry, one empty row per registered tax.  gravadas says which.
std::vector<LinhaSuframa> LinhasSuframaVenda(int codVenda, bool& gravadas);

// In one transaction: with stored rows, each grid row updates the row of
// its tax or is inserted; on the first entry only rows given a rate are
// inserted.  The sale's `ValDes` becomes the sum of the written values,
// replacing any value discount typed before; the sale's net value and
// commission follow it.  A posted sale refuses ("Não
// pode Alterar" / "Venda já baixada", decided on the sale locked in the
// transaction) and nothing is written.
bool GravarSuframaVenda(int codVenda, const std::vector<LinhaSuframa>& linhas, bool gravadas);

// The form's grid `tImpSuf` (`CodImp` "Cod", `Imp` "Imposto", `AliImp`
// "Ali", `ValImp` "Valor"): its fields, its rows from LinhasSuframaVenda,
// and its rows read back for GravarSuframaVenda.
void PrepararGradeSuframa(TabelaMemoria& tImpSuf);
bool PreencherGradeSuframa(TabelaMemoria& tImpSuf, int codVenda);
std::vector<LinhaSuframa> LerGradeSuframa(TabelaMemoria& tImpSuf);
