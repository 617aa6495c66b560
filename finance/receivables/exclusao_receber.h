#pragma once
// Deleting a receivable with everything that hangs on it: its instalments
// and their collection data, its chart-of-accounts allocation (MovPlaCo
// kind 3), and for a sale contract (TipCodMov 101, real-estate modules only)
// the contract with its buyers, payment plan, broker commissions and
// document "\doc\Con<number, 8 digits><customer>.rtf".  A receivable of a
// sale or customer order gives the order back (ConRec 0) and, for a sale
// outside a gym installation, reverses its stock posting.  Each deleted
// instalment with a slip number leaves a row in the slip change log.
//
// Refused, before anything changes: a receivable tied to a grouped sale, a
// contract under a cession of rights, no delete right, a received
// instalment, a received instalment of another receivable of the same order
// when the order's instalments are split by company (silently), and a "Não"
// to the question (asked only when Perguntar).  The paid checks are taken
// again on the locked instalments inside the deletion's transaction, so an
// instalment received at another workstation while the question was open
// keeps everything.  The operation log gets its row inside that transaction
// (its reason, when the log asks one, asked before it opens).  Joined to a
// caller's transaction, a refusal is told once that transaction has closed;
// the question is for a deletion that runs on its own.
//
// The database-manager mode (UsarGBD) is off during the operation, so the
// stock reversal runs inside this transaction, and is restored whatever
// happens.  The deletion owns its transaction only when none is open;
// inside a caller's it works under a savepoint and neither commits nor
// rolls back the caller's work.  The contract document goes after the
// deletion's own commit (inside a caller's transaction, while deleting).
#include <QString>

// True when the receivable was deleted.  vPed: the receivable's CodPed is a
// customer order (`Ped`) rather than a sale (`PedSai`).
bool ExcluirContaReceber(int CodRec, bool vPed, bool Perguntar);

// "\doc\Con" + the contract number in 8 digits + the customer's name without
// "/" and "\" + ".rtf".
QString ArquivoDocumentoContrato(int NumCon, const QString& NomeCliente);
