#pragma once
// The period's ICMS and IPI sums that the settlement of block E is made of,
// each read over every model and already rounded to cents.
#include <QDate>
#include <QString>
#include <vector>

#include "foundation/decimal.h"

struct IpiCfopEfdE {
  QString cfop;
  Decimal base, ipi;
};

struct SomasBlocoE {
  Decimal debitosIcms;        // ICMS of the exits, CFOP above 5000 but 5605, with 1605
  Decimal creditosEntradas;   // ICMS of the entry CFOPs but 1605 outside blocks C's NF-e and NFC-e
  std::vector<IpiCfopEfdE> ipiPorCfop;
  Decimal debitosIpi;         // IPI of the exits, CFOP 5001 to 6998
  Decimal creditosIpi;        // IPI of the entries, CFOP 1001 to 3999
};

// Read with one statement per sum.  The IPI sums only when comIpi.
SomasBlocoE LerSomasBlocoE(const QDate& inicio, const QDate& fim, bool comIpi);
