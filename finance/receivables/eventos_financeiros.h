#pragma once
// Financial events of instalments: a named charge or credit (an `EveFin`
// kind) posted on one or more consecutive instalments of a movement, on the
// customer's receivable (`MovEveFin` TipMov 5, added to `ParRec.VlrPag` and
// to the slip value `ValBloPro` when the instalment has one) and on the
// owner's payables (TipMov 6, added to `ParPag.VlrPag`).
//
// The receivable is the one of the movement and customer (the customer of
// the movement's first receivable when none is given); the payables are the
// movement's, the owner's only when no property is given (the owner of the
// movement's first payable when none is given); with a property each payable
// takes the owner value times its supplier's share of the property
// (`forImo.PorDir` / 100).  A receivable known to the caller (the register)
// is given by its code.  Payables are looked for only for a real movement
// (CodMov above 0): hand entries share movement 0 and are no one's.
//
// The instalments are the one numbered NumPar and the next ones (see
// ProximoNumeroParcela).  An instalment number the
// document does not have is skipped, and so is a settled receivable
// instalment (its amount was received: the event would change it).  Everything is one transaction (a
// savepoint inside a caller's).
#include <QList>
#include <QString>

#include "foundation/decimal.h"

struct EventoFinanceiro {
  int CodMov = 0;        // the movement (receber.CodMov, pagar.codmov)
  int CodRec = 0;        // the receivable, when the caller knows it
  int CodCli = 0;        // the customer (0: the movement's first receivable's)
  int CodFor = 0;        // the owner (0: the movement's first payable's)
  int CodEveFin = 0;     // the kind of event
  QString NumPar;        // the first instalment
  Decimal ValCli;        // the customer's value (receivable side)
  Decimal ValFor;        // the owner's value (payable side)
  QString MotEve;        // the reason
  int Parcelas = 1;      // how many instalments get the event
  QString DatLan;        // posting date "dd/mm/yyyy"
  QString CodImo;        // the property; empty: none
  QList<int> Origens;    // the documents' origins (TipCodMov); empty: any
};

// False (after its message) when the receivable or the payables the values
// call for are not found; nothing is then posted.  Database errors raise,
// with nothing of the call kept.
bool InserirEventoFinanceiro(const EventoFinanceiro& evento);

// The number of the instalment after NumPar: the letters before the digits
// kept, the digits plus 1 at their width, anything after them dropped ("E01"
// gives "E02", "09" "10", "12A" "13"); empty when NumPar has no digit.
QString ProximoNumeroParcela(const QString& NumPar);
