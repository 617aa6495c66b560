#pragma once
// One field of a CNAB remittance record: its value turned into fixed-width
// text by kind, and written into the open remittance file.
//
// The kinds (numbers as the record tables of the writers give them):
//   text (1)      blanks on the right, cut to the width, accents removed,
//                 a-z upper-cased;
//   date (3)      "ddmmyy" in width 6, "ddmmyyyy" in width 8, else empty;
//   money (4)     two decimals (halves away from zero), digits only, zeros
//                 on the left; never cut, so a value wider than its field
//                 comes out wider (the record check refuses it);
//   number (5)    the digits and ASCII letters of the text, its first width
//                 characters, zeros on the left ("01 = Entrada" gives "01");
//   time (6)      "hhmmss" whatever the width;
//   yyyymmdd (7)  "yyyymmdd" whatever the width;
//   any other     raw: the text as it is.
// An empty date or time (no value, an empty text, a null date) is written as
// zeros.  A negative money value and a text that does not read as the kind
// asks raise EConvertError.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <cstdint>
#include <variant>

#include "foundation/decimal.h"

enum TipoCampoRemessa : int {
  CampoRaw = 0,
  CampoText = 1,
  CampoDate = 3,
  CampoMoney = 4,
  CampoNumber = 5,
  CampoTime = 6,
  CampoYyyymmdd = 7,
};

// The value of a field, as the writer read it: nothing, a text, a whole
// number, money, a floating value, a date, a date-time or a time.
using ValorRemessa =
    std::variant<std::monostate, QString, std::int64_t, Decimal, double, QDate, QDateTime, QTime>;

QString FormatarCampoRemessa(const ValorRemessa& valor, std::uint16_t largura, int tipo);
// The same text appended to destino.
void AcrescentarCampoRemessa(QString& destino, const ValorRemessa& valor, std::uint16_t largura, int tipo);

// The value's text as the kinds text, number and raw see it.
QString TextoValorRemessa(const ValorRemessa& valor);
