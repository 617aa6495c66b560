#pragma once
// The instalment plan of a document of the template: rows of ParPed of the
// member's kind (`Tip`) and the document's code.  Every read, write and
// delete filters both together, so a sale's rows ("V") of the same code
// are never touched.  No widgets.
#include <QDate>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

struct MembroDocumento;

struct ParcelaDocumento {
  QDate Dat;
  Decimal Val;
};

// The plan made by hand: an entry (when above 0) dated hoje, then n monthly
// instalments of the rest, the first taking what the two-decimal split
// leaves.  n of 0 or less: no row at all.
std::vector<ParcelaDocumento> CalcularPlanoManual(const Decimal& valLiq, const Decimal& entrada, int n,
                                                  const QDate& hoje);

// Replaces the document's plan by parcelas in one transaction.  With
// juros, the header's PorJurPra / PorDesVis are written in it too.  The
// document is locked first: one given its receivable meanwhile (or gone)
// keeps its plan, refused with "Não pode Recriar Parcelas" once the
// transaction has rolled back (false).
struct TaxasPlano {
  bool Gravar = false;
  Decimal PorJurPra, PorDesVis;
};
// valorLido: the header value (the member's Valor) the plan was made
// from, read when its dialog opened; a document whose value is another now
// (an item changed at another workstation meanwhile) is refused with "Total
// das parcelas diferente do total do pedido" and keeps its plan.
bool GravarPlanoDocumento(const MembroDocumento& m, int codDoc, const std::vector<ParcelaDocumento>& parcelas,
                          const TaxasPlano& taxas = {}, std::optional<Decimal> valorLido = std::nullopt);

// The header value the items feed (the member's Valor) as stored; nothing
// when the member has none or the document is gone.
std::optional<Decimal> ValorDocumentoPlano(const MembroDocumento& m, int codDoc);

// Deletes the document's plan (joins the caller's transaction).
void ExcluirPlanoDocumento(const MembroDocumento& m, int codDoc);

std::vector<ParcelaDocumento> LerPlanoDocumento(const MembroDocumento& m, int codDoc);
