#pragma once
// A list bound as one array value ("{1,2,3}"), so that a statement takes
// any number of codes through a single parameter (`= any($1::integer[])`,
// `unnest($1::text[])`) instead of text pasted into the SQL.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Numbers already in their plain text form.
QString VetorPg(const QStringList& numeros);
QString VetorPg(const QList<int>& numeros);
// A list of codes as a person types it ("1, 5,9"): the parts that are not
// whole numbers are dropped, so they match nothing instead of failing.
QString VetorInteirosDigitados(const QString& texto);
// Texts, every element quoted; an empty optional is NULL.
QString VetorTextosPg(const std::vector<std::optional<QString>>& textos);
