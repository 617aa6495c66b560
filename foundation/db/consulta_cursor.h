#pragma once
// A query read through a server-side cursor, a page at a time.
//
// A Consulta fetches its whole result at open; a lookup over a big table
// cannot wait for that.  ConsultaCursor keeps the result on the server: it
// writes it into a temporary table of the session (the select may use
// parallel workers there; the row count comes with it) and reads that table
// through a scrollable cursor WITH HOLD (it outlives a commit), fetching
// only the pages that are read: the first page shows before the rest of the
// result has crossed the wire.  The result's columns need distinct names.
//
// Filter, range and IndexFieldNames work as on any data set: they go to the
// server around the SQL (select * from (<sql>) q where ... order by ...),
// with bound values.  The rows cannot be changed through this data set:
// lookups that change a row open its table.  Locate reads the pages in
// turn.  Closing (or refreshing) closes the cursor and drops the table.
#include "foundation/db/dataset.h"

class ConsultaCursor : public Consulta {
  Q_OBJECT
public:
  explicit ConsultaCursor(QObject* owner = nullptr);
  ~ConsultaCursor() override;

  // Rows fetched per round trip (at least 2).
  int TamanhoPagina = 100;

protected:
  std::unique_ptr<FonteLinhas> CriarFonte() override;
};
