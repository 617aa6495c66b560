#pragma once
// The cancellation of an authorised note: for NF-e and NFC-e a cancellation
// event sent to the authority within the configured hours, with a typed
// reason of the configured length; the note then reads cancelled (Can 1,
// SitNfe 5) and the answer lies in the archive beside its document.
#include <QDateTime>
#include <QString>

class FormNotaFiscal;

// The event batch number of a moment: "yymmddhhmm" read as a whole number
// (ten digits, beyond 32 bits).
qint64 LoteEventoCancelamento(const QDateTime& agora);
// Whether the authority's event status cancels the note: 135, and 155
// (registered out of time): the authority has cancelled the note then too,
// and a later attempt would only meet a duplicate event.
bool CancelamentoRegistrado(int cStat);
// Whether a note authorised at autorizada may still be cancelled at agora:
// exactly the limit is still allowed.
bool DentroDoPrazoCancelamento(const QDateTime& autorizada, const QDateTime& agora, int horas);

// "Cancelar NF-e" on the form's current note.  Refusals show their
// messages; the component's and the authority's failures are raised.
void CancelarNotaFiscal2Click(FormNotaFiscal& f);
// The menu item and the assistant's "Cancelar" (also run by the deletion of
// an authorised note).
void LigarCancelamentoNota(FormNotaFiscal& f);
