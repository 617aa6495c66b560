#pragma once
// The settlement of the ticked movements of a listing, without widgets:
// the excess returns split off into a new pending return movement, the
// sale (customer mode, `PedSai`/`ItePedSa`) or purchase entry (`PedEnt`/
// `ItePedEn`) of what the party kept, with lines of `OriCon` 1 and the
// document left with its stock not posted, and the movements closed - all
// in one transaction.  Inside it the ticked movements are locked and must
// still be pending, so two screens never settle the same pieces twice.  A
// failure shows its message and keeps nothing.
#include <QString>

class MotorConsignado;

struct ResultadoEfetivacao {
  bool Ok = false;
  bool Vendido = false;   // something was kept: a document was written
  int CodDocumento = 0;
};

// codVen: the seller editor's code (0: none).  The product list is not
// changed: the settlement goes on with the figures the user confirmed.
ResultadoEfetivacao EfetivarConsignado(const MotorConsignado& m, int codVen);
