#pragma once
// Field types: the mapping from the server's column types, and conversions
// between the server's text form of a value (see valor.h) and what the
// program reads and writes through TField.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include "foundation/db/dataset.h"
#include "foundation/db/valor.h"
#include "foundation/decimal.h"

// Text types (compared as text, matched without case or by prefix).
bool CampoDeTexto(TFieldType t);
// Integer and decimal types (shown right-aligned, read with the decimal separator).
bool CampoNumerico(TFieldType t);

// The type a column of this server type gets, and its size (n of char(n)).
TFieldType TipoDoOid(unsigned oid);
int TamanhoDoTypmod(unsigned oid, int typmod);
// Precision and scale of numeric(p,s); 0, 0 when unconstrained.
void PrecisaoDoTypmod(unsigned oid, int typmod, int& precisao, int& escala);
// char(n) values come back padded with blanks; the program sees them trimmed.
bool ApararDireita(unsigned oid);

// Reading: the server text s of a non-NULL value of type t.
QString TextoDoValor(TFieldType t, const QString& s);           // AsString
double DoubleDoValor(TFieldType t, const QString& s);
long long InteiroDoValor(TFieldType t, const QString& s);
Decimal DecimalDoValor(TFieldType t, const QString& s);
bool BooleanoDoValor(TFieldType t, const QString& s);
QDateTime DataHoraDoValor(TFieldType t, const QString& s);
QDate DataDoValor(TFieldType t, const QString& s);             // AsDate
QVariant VariantDoValor(TFieldType t, const QString& s);

// Writing: a program value for field f in the server text form; raises
// EDatabaseError Conversao (bad text) or ForaDeFaixa (does not fit).
// A null QVariant, or an empty text for a non-text field, is NULL.
Valor ValorParaCampo(const TField& f, const QVariant& v);

// Orders two server texts of type t as the server orders them (NULLs are
// handled by the caller).
int CompararValores(TFieldType t, const QString& a, const QString& b);
// Equality for Locate and filters: a text field compared without regard to
// case and/or as a prefix when asked.
bool TextoCasa(const QString& valor, const QString& procurado, bool semCaixa, bool parcial);

// A number in the dictionary's display-format notation ("#,##0.00", "0.000").
QString FormatarNumero(const QString& formato, TFieldType t, const QString& s);
