#pragma once
// The reversal of a sale without the form: its receivable first, through
// the receivables register, then its stock; and the reversal of a grouped
// receipt, which undoes every sale and receivable of the group.  Rights and
// the exported-sale release are the form's; the messages are shown here.
#include <QList>

class RegistroReceber;

struct EstornoVendaOpcoes {
  // The user may reverse receivables (access to "CadRec" and CadRec.Est).
  bool podeEstornarReceber = false;
  // The company keeps customer credits (UsaCreCli).
  bool usaCreditoCliente = false;
};

// A sale not posted is refused ("Erro ao Estornar Venda").  The log row and
// the deletion of each receivable of the sale (every instalment reversed
// first) are one transaction; without a register or without the right a
// sale with a receivable keeps it ("Conta a Receber já Existe.|Estorne a
// Conta").  The stock is reversed afterwards in a transaction of its own,
// and only while the receivable is gone and the sale is still posted (the
// register may have reversed it itself).  True when the sale ended
// reversed.
bool EstornarVenda(int codVenda, RegistroReceber* registro, const EstornoVendaOpcoes& opcoes);

// Every receivable of the sale deleted through the register (its receipts
// reversed first), inside the caller's transaction; false when one stayed
// (the register refused it, and said why).
bool ExcluirReceberesVenda(int codVenda, RegistroReceber& registro);

// The sale belongs to the grouped receipt `CodPedSaiRec`: its customer
// credit given back, every receivable of the group deleted, every sale of
// the group reversed, all in one transaction.  True when written.
bool EstornarVendaAgrupada(int codVenda, RegistroReceber* registro, const EstornoVendaOpcoes& opcoes);

// The sales the reversal of an exported sale releases: the sale itself, or
// every sale of its grouped receipt.
QList<int> VendasDaLiberacao(int codVenda);
