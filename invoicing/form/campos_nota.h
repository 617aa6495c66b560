#pragma once
// Writing register texts into the note's columns, and the masks its header
// is typed through.
#include <QString>

#include "foundation/db/resultado.h"

class TDataSet;

// A register's text cut to the note column's width (registers keep some
// texts wider than the note does).
void GravarTextoNota(TDataSet& ds, const char* campo, const QString& valor);

// The city of a register by its code: name, state, country code and the
// country's name (columns 0 to 3); no row when there is no such city.
ResultadoPg LerCidadeNota(int codCid);

// The header's edit masks, on the fields of an opened note table: the
// postal code (kept as its digits, as the party registers keep it), the
// emission date and the exit time (kept with their separators).
void MascararCabecalhoNota(TDataSet& notas);
