#pragma once
// Where a requisition item stands in the quotation, as the item report's
// situation boxes choose it.  Each box has its condition; the chosen ones
// are joined with "or".  None chosen and all five chosen both mean every
// item: no condition at all.
#include <QString>
#include <QStringList>
#include <array>

enum SituacaoIteCot {
  SitApenasRequisicao,   // not yet sent to the quotation
  SitEnviados,           // sent, not judged against the ceiling, not ordered
  SitExcederam,          // exceeded the spending ceiling, not ordered
  SitEfetivada,          // became a purchase order
  SitRefazer,            // to be quoted again
  QuantasSituacoesIteCot
};

using SituacoesIteCot = std::array<bool, QuantasSituacoesIteCot>;

// "and (...)" with the chosen conditions, or empty.
QString CondicaoSituacaoIteCot(const SituacoesIteCot& marcadas);

// The captions of the boxes, in the order above.
QString LegendaSituacaoIteCot(SituacaoIteCot s);

// The page header's "Situação..:" line: only the three first-told states
// (not yet sent, sent, ordered) are named; empty when none of them is chosen.
QString LinhaSituacaoIteCot(const SituacoesIteCot& marcadas);
