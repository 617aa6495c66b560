#pragma once
// The interstate ICMS sharing of a sale to a final consumer of another
// state who pays no ICMS: the rate between two states, the destination
// state's share by the year, and an item's ICMSUFDest group.
#include <QDate>
#include <QString>
#include <QStringList>

#include "foundation/decimal.h"

class TNFe;
struct TICMSUFDest;

// The 27 states in the order of the rate table.
const QStringList& LisUF();

// The whole ICMS rate from Origem to Destino (the state's internal rate
// when both are the same); 0 for a state outside LisUF (no sharing).
int AlicotaInterEstadual(const QString& Origem, const QString& Destino);

// The destination state's share in percent by the year of hoje: 40 in
// 2016, 60 in 2017, 80 in 2018, 100 from 2019 on, 0 before 2016 (the
// sharing began in 2016).
Decimal PartilharIcms(const QDate& hoje);

// The document sells to a final consumer of another state who pays no
// ICMS (an NFC-e never does: its operation stays internal).
bool DocumentoPartilhaIcms(const TNFe& nfe);

// The item's sharing group from its ICMS row (base before reduction, rate)
// and its origin code; the two values are also added to the sums.
struct SomasPartilhaIcms {
  Decimal destino, remetente;
};
void PartilharIcmsItem(TICMSUFDest& grupo, const Decimal& basCal, const Decimal& ali, int codOriMer,
                       const QString& ufOrigem, const QString& ufDestino, const QDate& hoje,
                       SomasPartilhaIcms& somas);
