#pragma once
// The contract text of a receivable instalment (real estate): the
// property's description, "  CTR. ", the contract, " PAR " and the
// instalment as stored "/" total.  For an entry instalment ("E01", "E02" ...)
// the total is the receivable's number of leading entries; otherwise it is
// the number of the receivable's last plain instalment, looked for further
// back when that number is small beside the row count (an added instalment
// after the plan).  Values bound; the real-estate tables must exist.
#include <QString>
#include <vector>

QString RetornaDescricaoParcelaContrato(long long codrec, const QString& NumPar, long long contrato);

// One instalment whose contract text is wanted.
struct ParcelaContrato {
  long long codrec = 0;
  QString NumPar;
  long long contrato = 0;
};

// The contract texts of many instalments at once, in the order given: two
// queries whatever their number (the codes go bound as arrays).
std::vector<QString> DescricoesParcelasContrato(const std::vector<ParcelaContrato>& parcelas);
