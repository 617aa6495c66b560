#pragma once
// The contract text of a receivable instalment (real estate): the
// property's description, "  CTR. ", the contract, " PAR " and the
// instalment as number "/" total.  The total is the receivable's highest
// plain instalment number; for an entry instalment ("E1", "E2" ...) the
// number of entries; for an additional instalment (NumParAdi above 0) the
// highest additional number of the receivable.  Keyed queries on the global
// connection, values bound; the real-estate tables must exist.
#include <QString>

QString RetornaDescricaoParcelaContrato(long long codrec, const QString& NumPar, long long NumParAdi,
                                        long long contrato);
