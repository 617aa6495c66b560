#pragma once
// The field reads the group readers of TNFeR share: each reads the element
// of that name from the tag reader's current group and converts it as the
// model's property wants it.
#include <QDateTime>
#include <QString>
#include <QStringView>

#include "foundation/decimal.h"

class TLeitor;

namespace nfe_leitor {

// Decoded text; the raw text (entities kept).
QString Str(TLeitor& l, const char* tag);
QString Esp(TLeitor& l, const char* tag);
// The element's digits as a whole number; 0 when there are none.
int Int(TLeitor& l, const char* tag);
// A decimal ("." or "," as separator); a value beyond the fixed-point range
// raises EConvertError.
Decimal Dec(TLeitor& l, const char* tag);
double Real(TLeitor& l, const char* tag);
QDateTime Data(TLeitor& l, const char* tag);
QDateTime DataHora(TLeitor& l, const char* tag);
QDateTime Hora(TLeitor& l, const char* tag);
// A code read as a number: its decimal text, so "04" and "4" both give "4"
// and a missing code gives "0".
QString CodigoNumerico(TLeitor& l, const char* tag);
// CNPJ, or CPF when the CNPJ is empty.
QString CNPJCPF(TLeitor& l);
// Cuts the item-th group tag at nivel; true when it is there.
bool Grupo(TLeitor& l, int nivel, const char* tag, int item = 1);

// An enumeration converted from its code; the conversion's flag is not
// looked at, so an unknown or missing code gives the table's first pair.
template <class E>
E Enum(TLeitor& l, E (*conversao)(bool&, QStringView), const char* tag) {
  bool ok = false;
  return conversao(ok, Str(l, tag));
}

template <class E>
E EnumNumerico(TLeitor& l, E (*conversao)(bool&, QStringView), const char* tag) {
  bool ok = false;
  return conversao(ok, CodigoNumerico(l, tag));
}

// The decimal text of a number as the code conversions expect it ("4",
// "1.5").
QString TextoDoNumero(double valor);
// A read double into the fixed-point type; beyond its range EConvertError.
Decimal DecimalLido(double valor, const QString& tag);

}  // namespace nfe_leitor
