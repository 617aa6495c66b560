#pragma once
// How the production grid `tPro` shows its rows: one column per field of
// the row, the codes and the unit hidden, colour and size by the company's
// switches, quantities as "#,##0.00" right-aligned.  After "Estoque" only
// "Novas" is editable; the kanban list leaves every cell editable as a
// scratch pad, and only "Novas" is read back.
#include <vector>

#include "production/orders/demand/demanda_producao.h"

class QTableWidget;

namespace ColunaProduto {
enum : int { Cod, CodPed, CodMer, CodBar, Mer, Pad, CodPad, CodTam, Uni, QuaVen, EstEst, EstPro, EstSal, EstMin,
             IndKan, Pro, Total };
}

// Columns and titles; called once.
void PrepararGradeProdutos(QTableWidget* grade);
// The rows into the grid; the kanban list shows minimum stock and index.
void MostrarGradeProdutos(QTableWidget* grade, const std::vector<LinhaDemanda>& linhas, bool kanban);
// The text of a quantity cell.
QString TextoQuantidadeProduto(const Decimal& valor);
