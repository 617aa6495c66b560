#pragma once
// Fixed-width fields of the state revenue's magnetic file: every register
// is one line of 126 characters made of these fields, with no separators.
#include <QDate>
#include <QString>
#include <QVariant>

#include "foundation/decimal.h"

namespace sintegra {

// The field formatter by kind (tip): 1 text padded and cut, upper-cased and
// without accents; 3 date "ddmmyy" (size 6) or "ddmmyyyy" (size 8); 4 an
// amount "%.2f" reduced to digits and zero-padded (not cut); 5 digits and
// letters only, cut and zero-padded; 6 time "hhmmss"; 7 date "yyyymmdd".
// Any other kind gives an empty text.
QString t(const QVariant& texto, int size, int tip);

// The kinds the registers use.
inline QString T(const QString& texto, int largura) { return t(texto, largura, 1); }
inline QString N(const QString& texto, int largura) { return t(texto, largura, 5); }
inline QString D(const QDate& data) { return t(data, 8, 7); }
// Hundredths (V2) and thousandths (V3) as whole numbers, without a sign.
QString V2(Decimal valor, int largura);
QString V3(Decimal valor, int largura);
// Digits and letters of a registration; "ISENTO" when nothing is left.
QString InscricaoOuIsento(const QString& ie, int largura);
// Series: "000" for the single series "U", else the series in N 3.
QString Serie(const QString& ser);

}  // namespace sintegra
