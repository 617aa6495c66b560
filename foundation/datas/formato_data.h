#pragma once
// Dates and times written by a display pattern, as display formats,
// report fields and document templates give them.
#include <QDateTime>
#include <QString>

// A date and time by a pattern: d dd ddd dddd ddddd dddddd, m mm mmm mmmm
// (minutes right after an hour), yy yyyy, h hh, n nn, s ss, z zzz, t tt, c,
// am/pm a/p ampm, "/" and ":", quoted literals; other characters as they are.
QString FormatarDataHora(const QString& formato, const QDateTime& valor);
