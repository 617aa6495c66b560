#pragma once
// "Receber" of a sale without the form: its stock posted and its receivable
// generated from its plan, both in one transaction.
#include <QString>

// Posts the stock (`Bai` 1) and generates the receivable in one transaction
// that first locks the sale: a second workstation receiving the same sale
// waits, then finds it posted with its receivable and writes nothing (it is
// answered that receivable).  Any failure rolls the whole receipt back and
// is told after the rollback: "Erro ao baixar estoque" for the posting,
// "Erro" for the receivable.  Returns the first receivable code, or 0.
int ReceberVenda(int codVenda);

// The same receipt without a message: the first receivable code, or 0 with
// the reason in UltimaMensagemErro and the heading the caller shows in
// titulo.
int ReceberVendaSemMensagem(int codVenda, QString& titulo);

// The sale's stock posted (`Bai` 1) in a transaction of its own, rolled
// back on failure (UltimaMensagemErro says why).
bool BaixarEstoqueVenda(int codVenda);
