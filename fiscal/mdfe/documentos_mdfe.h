#pragma once
// The invoices carried to a municipality of unloading, with their units of
// transport, units of cargo and seals.  Each entry writes a blank row first,
// so that what hangs on it can be entered while its dialog is open; an entry
// refused or left is removed with everything entered under it.
class tCadManDocFisEle;

// "I" of the NF-e grid: invoices added until the dialog is left.
void InserirDocumentosMdf(tCadManDocFisEle& form);
// A double click on the NF-e grid: the current invoice's units shown, its
// insert disabled.
void MostrarDocumentoMdf(tCadManDocFisEle& form);
