#pragma once
// The re-query of a lookup over its select: the search text becomes LIKE
// conditions on the current order's fields, placed where the select asks
// for them, and an ORDER BY on the order's first field.
//
// Placement: for each of the order's three items in turn (a missing item
// repeats the first) the clause "where (<terms>)" is built; while the
// (upper-cased) select still holds a UNION, the first one left is replaced
// by the clause and a /*U*/ marker, so each part of a union gets the
// condition of its own item; once no UNION is left, the clause goes, once,
// in place of the first /*W*/, or on a new line at the end.  The markers
// then become UNION again.
//
// Each term compares UPPER(CAST(table.field AS CHAR(100))) with a pattern:
// a partial search gives one term LIKE "%word%" per blank-separated word; a
// plain one a single term on the text's first character, written as the
// equality LEFT(...,1) = character (the same rows as LIKE character + "%",
// and what the lookup indexes serve), or as LIKE when the character is a
// LIKE wildcard or escape.  The patterns are bound parameters (:pesquisa1,
// :pesquisa2 ...); table and field names must be plain names that the
// dictionary declares.
#include <QString>
#include <QStringList>
#include <functional>

struct ConsultaPesquisa {
  QString sql;            // with :pesquisa<n> parameters
  QStringList padroes;    // the value of :pesquisa1, :pesquisa2 ...
};

struct PedidoPesquisa {
  QString select;         // the lookup's select
  QStringList ordem;      // up to three items table.field
  QString texto;          // what the person typed
  bool parcial = false;   // "Parcial:" ticked
  bool filtrar = true;    // the section's Filtrar
  QString indiceSec;      // table.field appended to the order, or empty
};

// Whether the dictionary declares the field in the table.
using CampoDeclarado = std::function<bool(const QString& tabela, const QString& campo)>;

// Raises tMeuErro when an item of the order is not a declared table.field.
ConsultaPesquisa MontarConsultaPesquisa(const PedidoPesquisa& pedido, const CampoDeclarado& declarado);
