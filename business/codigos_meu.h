#pragma once
// Lists of codes in the shared procedures' statements (defined with the
// statement helpers in sql_meu.cpp).
#include <QList>
#include <QString>
#include <QVariantList>

// The first column of every row of the statement, as codes.
QList<long long> CodigosMeu(const QString& sql, const QVariantList& valores = {});
// Codes as an array value ("{30,31}"), bound to "= any($n::bigint[])".
QString ArrayCodigosMeu(const QList<long long>& codigos);
// A typed comma list ("1, 2,x") as an array value with each element quoted
// ("{\"1\",\"2\",\"x\"}"), blanks dropped, so a typed text never leaves its
// element; the statement's cast refuses an element that is not a number.
QString ArrayListaDigitadaMeu(const QString& lista);
