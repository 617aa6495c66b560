#pragma once
// The indexes the lookups order by, so that a lookup's first page is an
// index scan with a limit and its further pages ranges of the same index
// (fin_ger.h, consulta_cursor.h, fonte_janela.h):
//   - a query lookup (a find.ini section with SQL) searches an order's first
//     field by its first character and orders by that field: index
//     (LEFT(UPPER(CAST(field AS CHAR(100))), 1), field) on the field's table;
//   - a table lookup orders by one of its table's search orders (the keys of
//     the dictionary's .indices section whose value is 1 or empty) and then
//     by the primary key: index (fields, key fields); an order that is the
//     key itself needs none.
// Only tables and columns the database has get one; each is created once,
// under the name "pesq1_" (query lookups) or "pesq_" (table lookups) +
// table + "_" + fields, when the catalogue has no index of that name.  The
// schema check (dicionario.h) runs it after its table pass.
class CatalogoBanco;
class TConexao;
class TIni;

// find: \ini\find.ini (may be missing: no query lookups).  Returns the
// number of indexes created.
int CriarIndicesPesquisa(TConexao& c, CatalogoBanco& catalogo, const TIni& tabelas, const TIni& find);
