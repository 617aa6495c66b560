#pragma once
// Deleting a payable and undoing what generated it, by its origin
// (TipCodMov/CodMov): a purchase gets its stock posting reversed; a sales
// or receipts commission, a labour commission and an outsourced production
// are undone by their shared procedures (which delete the payable in their
// own transaction); a real-estate commission loses its commission rows; a
// project stage forgets the payable.  Everything else is deleted as a
// payable typed by hand.
//
// Refused before anything changes: no delete right, a paid instalment (with
// the option CodCatParPed, one of any payable of the same purchase counts),
// a "Não" to a question.  Found while a caller's transaction is open, the
// refusal is told once that transaction has closed.  The paid check is
// taken again on the locked instalments inside the deletion's transaction.  The deletion owns its
// transaction only when none is open; inside a caller's it works under a
// savepoint and neither commits nor rolls back the caller's work.
#include <QString>

// True when the payable is gone.  Perguntar: ask "Confirma Exclusão?" first
// (an opener deleting on the user's behalf turns it off).
bool ExcluirContaPagar(int CodPag, bool Perguntar);
