#pragma once
// The number formats the document forms hand the item dialog ("%8.2n",
// "%10.2f", "%5.2f", "%n"), applied to exact values: one specifier
// "%[-][width][.decimals](f|n)", n with thousands separators, halves away
// from zero, the session's separators, blanks on the left up to the width.
#include <QString>

#include "foundation/decimal.h"

QString FormatarValorItem(const QString& formato, const Decimal& valor);
// The same for a format written in the code as a string literal: each
// literal is read once and known by its address after, so a report's lines
// neither convert nor hash its text.
QString FormatarValorItemLiteral(const char* literal, const Decimal& valor);

// A format read once, for a report that writes thousands of values with
// it; Aplicar gives what FormatarValorItem gives.
class FormatoValorItem {
public:
  explicit FormatoValorItem(const QString& formato);
  QString Aplicar(const Decimal& valor) const;

private:
  QString formato_;
  bool valido_ = false;
  bool esquerda_ = false;
  bool milhar_ = false;
  int largura_ = 0;
  int casas_ = 2;
  qsizetype inicio_ = 0, fim_ = 0;   // the "%...f" part
};

// The width between "%" and "." of a format ("%8.2n": 8); nullopt-like 0
// when the format has no point or no width there.
int LarguraFormatoItem(const QString& formato);
