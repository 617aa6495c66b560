#pragma once
// "Gerar Nota Fiscal" of the receivables list's pop-up menu: the service
// invoices of the ticked rows (notas_servico.h).  Shown only when the
// installation invoices its receivables and has the nota fiscal module,
// whose dictionary part holds the invoice tables.
class TRelRec;
class QMenu;

void AdicionarGerarNotaFiscalRelRec(TRelRec& lista, QMenu& menu);
