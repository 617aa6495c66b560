#pragma once
// The session's separators (SeparadorDecimal, SeparadorMilhar) as texts, the
// way the number readers and writers use them.  They come from the settings
// (pt_BR "," and "." by default), never from the process locale; a null
// SeparadorMilhar (a locale that does not group thousands) is an empty text.
#include <QString>

QString SeparadorDecimalAtual();
QString SeparadorMilharAtual();
// The digits with SeparadorMilharAtual between groups of three, counted
// from the right ("1234567" is "1.234.567"); unchanged without a separator.
QString AgruparMilhares(const QString& digitos);
