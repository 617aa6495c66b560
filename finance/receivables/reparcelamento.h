#pragma once
// Re-instalment of marked open instalments by a new plan, without widgets.
// Either the plan is poured into the instalments themselves (dates, values
// and slip numbers change; an instalment is split where a plan instalment
// ends inside it), or, with the option RepRec = "1", the instalments are
// kept in `parrecrep` under a `RepRec` row and the plan becomes new
// instalments numbered R<n>.  Each run is one transaction: a failure keeps
// nothing and is shown.
#include <QDate>
#include <QString>
#include <vector>

#include "foundation/decimal.h"

// A marked row of the list: the instalment, the document and the value it
// shows (what the plan is made of).
struct MarcadaReparcelamento {
  int cod = 0;
  QString doc;
  Decimal vlrPag;
};

// One instalment of the new plan.
struct PlanoReparcelamento {
  Decimal ValPar;
  QDate DatVen;
  QString NumBlo;
  int codCat = 0;
};

// The checks over every marked row (each refusal shown, all rows checked);
// total is the marked total.  False when any failed.
bool ConferirReparcelamento(const std::vector<MarcadaReparcelamento>& marcadas, bool comHistorico,
                            const Decimal& total);

// Both writers below refuse ("alterada em outra estação") when a marked
// instalment, locked inside the transaction, is gone or no longer holds the
// value the list showed: the plan was made of those values.

// Pours the plan into the instalments in place.  porCategoria (option
// CodCatParPed): the receivable takes each plan instalment's category, and
// a split-off instalment gets a copy of its receivable.
bool ReparcelarNoLugar(const std::vector<MarcadaReparcelamento>& marcadas, std::vector<PlanoReparcelamento> plano, bool porCategoria);

// Keeps the instalments as history and creates the plan's instalments.
bool ReparcelarComHistorico(const std::vector<MarcadaReparcelamento>& marcadas, const std::vector<PlanoReparcelamento>& plano);
