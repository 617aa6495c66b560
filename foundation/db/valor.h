#pragma once
// Values as the server writes them.  A data set keeps every column value in
// the server's own text form (numeric "1234.5600", date "2024-01-31", boolean
// "t"), so nothing is lost between reading and writing it back; nullopt is
// NULL.  Conversions to and from program values live in campo_tipo.h.
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

using Valor = std::optional<QString>;
using Linha = std::vector<Valor>;

// A program value (QString, integers, double, bool, QDate, QTime, QDateTime,
// Decimal, QByteArray as bytes) in the server's text form; null or invalid
// QVariant gives NULL.
Valor ValorDeVariant(const QVariant& v);
