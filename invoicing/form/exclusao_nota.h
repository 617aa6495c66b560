#pragma once
// Deleting a note's rows.  Every item goes in the order of its code with its
// tax rows and import declarations, giving its fiscal stock back by the
// insertion's rule (an exit note's quantities come back, an entry note's
// leave); then the instalments, volumes, referenced documents, invoiced
// movements, correction letters, import expenses and the producer's note.
// Joins the caller's transaction, which must be open: with the header's
// own deletion it is all or nothing.

// Deletes the detail rows of note c (its `NotFis.c`); the header stays for
// the caller.
void ExcluirDetalhesNota(int c);

// Deletes one item's row with its tax rows and import declaration (joins
// the caller's transaction); its stock is the caller's.
void ExcluirLinhasItemNota(int codItem);
