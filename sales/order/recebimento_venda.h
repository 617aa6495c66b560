#pragma once
// "Receber" of a sale without the form: its stock posted in one
// transaction, then its receivable generated from its plan.
#include <QString>

// Posts the stock (`Bai` 1) and generates the receivable.  A failed posting
// is rolled back and told ("Erro ao baixar estoque"); a failed receivable
// is told ("Erro") and leaves the stock posted.  Returns the first
// receivable code, or 0 when there is none.
int ReceberVenda(int codVenda);

// The sale's stock posted (`Bai` 1) in a transaction of its own, rolled
// back on failure (UltimaMensagemErro says why).
bool BaixarEstoqueVenda(int codVenda);
