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

// The instalment's remittance movement code when set, else "1" (entry).
ValorRemessa MovimentoRemessa(const TituloRemessa& t);

// The payer's registration type (two positions): `Pes` as two digits when
// above 0, else "99" (to be written raw).
ValorRemessa TipoInscricaoPagadorRemessa(const TituloRemessa& t);

// Late interest a day in cents: value x monthly rate / 100 / 30 rounded to
// two decimals; the rate is the instalment's own, else the default when
// above zero; neither gives 0.  An instalment rate that is no number is
// given back as text, for the record check to refuse.
ValorRemessa JurosDiaCentavosRemessa(const RemessaContexto& c, const TituloRemessa& t);

// Protest days: the instalment's when set, else the wallet's when set,
// else "0".
QString DiasProtestoRemessa(const RemessaContexto& c, const TituloRemessa& t);
