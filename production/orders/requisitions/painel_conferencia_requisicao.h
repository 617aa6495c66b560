#pragma once
// "Conferir com romaneio de saída": an input requisition checked against
// the output requisition the user types; the products whose quantities
// differ are listed.  Nothing in the database changes.

// Shows the panel modally for the input requisition codEntrada.
void ConferirComRomaneioSaida(int codEntrada);
