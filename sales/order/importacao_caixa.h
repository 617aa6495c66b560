#pragma once
// The cash registers' import of one sale from the central workstation, for
// the document reading dialog: the typed code (a whole number) is asked for
// through the invoice-request files of the print folder, the answer awaited
// and read whole, and only then, in one transaction, a local sale of that
// code is replaced (its receivable reversed through the receivables
// register, its items, plan and header deleted) by the sale of the answer,
// which keeps the typed code.  No answer, or one that cannot be imported,
// leaves the local sale as it was.  The user stays who they are; a local
// sale with a receivable needs the user's own right to reverse it, checked
// before any request is written.
#include <QString>

struct PassosImportacaoCaixa;

// True when the answer came (whatever became of it).
bool ImportarVendaCaixa(const QString& codigo, const PassosImportacaoCaixa& passos);
