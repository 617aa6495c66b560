#pragma once
// A detail's pending row as its master row changes.  A row keyed to a
// master that was never stored (its key field empty or zero) has no master
// to belong to: it is dropped, never written as an orphan.  Any other
// pending row is kept as typed (posted; an untouched insert dropped).
class QString;
class TDataSet;

// The detail is in insert or edit on a row whose master key (campoMestre)
// is empty or zero.
bool DetalheSemMestre(const TDataSet& detalhe, const QString& campoMestre);

void SoltarDetalhe(TDataSet& detalhe, const QString& campoMestre);
