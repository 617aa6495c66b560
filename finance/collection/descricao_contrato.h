#pragma once
// The contract text of a receivable instalment (real estate): the
// property's description, "  CTR. ", the contract, " PAR " and the
// instalment as number "/" total.  The total is the receivable's highest
// plain instalment number; for an entry instalment ("E1", "E2" ...) the
// number of entries; for an additional instalment (NumParAdi above 0) the
// highest additional number of the receivable.  Values bound; the
// real-estate tables must exist.
#include <QString>
#include <vector>

QString RetornaDescricaoParcelaContrato(long long codrec, const QString& NumPar, long long NumParAdi,
                                        long long contrato);

// One instalment whose contract text is wanted.
struct ParcelaContrato {
  long long codrec = 0;
  QString NumPar;
  long long NumParAdi = 0;
  long long contrato = 0;
};

// The contract texts of many instalments at once, in the order given: two
// queries whatever their number (the codes go bound as arrays).
std::vector<QString> DescricoesParcelasContrato(const std::vector<ParcelaContrato>& parcelas);
