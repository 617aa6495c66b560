#pragma once
// The formats of the field commands of report layouts ("<<Total|%10.2n>>"):
// the printf-like number formats, the date and time patterns and the edit
// masks that layouts were written with, reproduced by a formatter of our own
// so that a layout prints the same text on every workstation.  Separators
// are the session's (SeparadorDecimal, SeparadorMilhar); names of days and
// months are Portuguese.
#include <QDateTime>
#include <QString>

#include "foundation/datas/formato_data.h"

// The kind of a field command's value; it decides which formats apply.
enum class TipoValor { Texto, Inteiro, AutoInc, Real, DataHora, Memo, Outro };

// One number by a format holding one specifier
// "%[-][largura][.precisao]tipo" with literal text around it ("%%" is a
// percent sign).  Types: f fixed, n fixed with thousands separators, m money
// ("R$ "), e scientific, g general; f, n and m default to 2 decimals, e and g
// to 15 digits.  A number is right-aligned in largura ("-": left-aligned).
// ok is false (and the result empty) when the format has no such specifier.
QString FormatarNumeroFormato(const QString& formato, double valor, bool& ok);


// A text laid into an edit mask "mascara;salva;branco" (0 9 # L l A a C c
// take a character of the text; > < <> change case; \ makes the next
// character literal).  With salva not "0" the text is taken to hold the
// literal characters already.
QString FormatarMascaraTexto(const QString& mascara, const QString& valor);

// A number as the general format writes it: up to 15 significant digits,
// no thousands separators, an exponent only for very large or small values.
QString FormatarGeral(double valor);

// Line `linha` (1 = first) of a text wrapped at word boundaries into lines
// of `largura` fixed-pitch characters.
QString LinhaSilaba(const QString& texto, int largura, int linha);

// The width a format gives its value ("%10.2n" 10, "SILABA,30,1" 30), 0 when
// it gives none.
int LarguraDoFormato(const QString& formato);

// The format step of a field command: the first rule that applies to the
// format and the value (numbers "%...", date and time kinds, dates, EXTENSO,
// SILABA, COPY, integer padding, edit masks); the value unchanged when none
// does or when either is empty.
QString AplicarFormatoCampo(const QString& formato, const QString& valor, TipoValor tipo);
