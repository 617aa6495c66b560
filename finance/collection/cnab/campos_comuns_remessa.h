#pragma once
// Field values that several remittance writers compute the same way.
#include <QString>

#include "finance/collection/cnab/campo_remessa.h"
#include "finance/collection/cnab/dados_remessa.h"

// The first character of the decimal sum of the agency and account digits
// (each read as an integer, empty or invalid = 0).
QString DigitoSomaAgenciaContaRemessa(const RemessaContexto& c);

// The trimmed value right-aligned in zeros; a longer value stays whole (the
// record check refuses it).
QString ZerosAEsquerdaRemessa(const QString& valor, int largura);

// The monthly interest percent: the instalment's own, else the default.
ValorRemessa JuroMesRemessa(const RemessaContexto& c, const TituloRemessa& t);

// Payer address (street 40, district 15, CEP 8, city 15, state 2): with the
// real-estate switch the property's, else the customer's.
QString EnderecoPagadorRemessa(const RemessaContexto& c, const TituloRemessa& t);

// Who prints the slip, for bank 756: "1" when the instalment's setting (else
// the wallet's) is "Banco emite", "2" otherwise.
QString CodigoEmissaoBoleto756(const RemessaContexto& c, const TituloRemessa& t);
