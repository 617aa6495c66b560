#pragma once
// A query read a page at a time.
//
// A Consulta fetches its whole result at open; a lookup over a big table
// cannot wait for that.  ConsultaCursor asks the server only for the rows
// that are read: opening fetches the first page (the SQL with a LIMIT, so
// an index on the order serves it and nothing else of the result is
// computed), reading on fetches growing batches (after a slow fetch, all the
// rest), a jump fetches one page at its offset; every row read is kept.  Nothing is counted on the way: the count is taken when it is
// asked for (RecordCount, Last) or known once the end is read; the server
// holds nothing between fetches (no cursor, no temporary table, no open
// transaction).  The result's columns need distinct names.
//
// Pages after the first continue from the last row read (keyset) when the
// SQL orders by a result column, ascending: CampoOrdem names it (the
// lookups set it), and IndexFieldNames gives its first field; ties on that
// column are read again and the rows already read dropped, so no row is
// lost or repeated whatever order the server gives equal rows.  Without
// one, pages are read by offset.
//
// Filter, range and IndexFieldNames work as on any data set: they go to the
// server around the SQL (select * from (<sql>) consulta where ... order by
// ...), with bound values.  The rows cannot be changed through this data
// set: lookups that change a row open its table.  Locate reads the pages in
// turn.
#include "foundation/db/dataset.h"

class ConsultaCursor : public Consulta {
  Q_OBJECT
public:
  explicit ConsultaCursor(QObject* owner = nullptr);
  ~ConsultaCursor() override;

  // Rows fetched per round trip at first (at least 2).
  static constexpr int PaginaPadrao = 100;
  int TamanhoPagina = PaginaPadrao;
  // The result column the SQL orders by, ascending (NULLs last); empty:
  // none (pages by offset).
  QString CampoOrdem;

protected:
  std::unique_ptr<FonteLinhas> CriarFonte() override;
};
