#pragma once
// The bank-entry types that the program itself posts (codes 1 to 14 of
// `TipCc`): payments, receipts, deposits, returned cheques... Every posting
// procedure and the reconciliation rely on them, so they are ensured when
// the type register opens and at every start-up.
#include <QString>

struct TipoContaCorrenteFixo {
  int cod;
  const char* nome;    // `TipCc`
  const char* sinal;   // `DebCre`: "D" debit, "C" credit
};

// The fixed types in code order.
const TipoContaCorrenteFixo* TiposContaCorrenteFixos(int& quantidade);

// Inserts the missing fixed types with their standard name and sign; a
// fixed row made inactive is made active again (its name and sign kept),
// an existing row keeps whatever name and sign it has.  Nothing while the
// table `TipCc` does not exist.  Returns the rows written.
int CriarTiposContaCorrenteFixos();

// User types start here; the codes between the fixed ones and this are
// never given.
constexpr int kPrimeiroTipoContaCorrenteUsuario = 20;
