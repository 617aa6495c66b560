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
