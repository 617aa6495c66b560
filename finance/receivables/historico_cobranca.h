#pragma once
// The collection history of receivable instalments, without widgets: the
// query that shows the entries of a row, and the writing of an entry.  A
// collection case (`Cob`) groups the instalments a conversation was about
// (`ParRec.CodCobHis`); its entries are rows of `hiscob`.
#include <QString>
#include <optional>
#include <vector>

class Consulta;

// Points the history query at the row's entries: with completo every case
// of the receivable codRec (left as it is when it already shows that
// receivable), else the case alone (none: no entry).  base is the query's
// first text.  True when the query was changed.
bool ApontarHistoricoCobranca(Consulta& q, const QString& base, bool completo, int codRec,
                              std::optional<int> caso);

// Writes one entry in one transaction: the case of the current row (a new
// one when it has none or it no longer exists), the entry with today's
// date, the time "hh:mm" and the user, and the case on every instalment.
// The text is asked before (no transaction waits on the person typing it).
// The case key.
int EscreverHistoricoCobranca(std::optional<int> casoAtual, const QString& texto, const std::vector<int>& parcelas);
