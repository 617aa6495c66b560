#pragma once
// The rows one document keeps in one of its transport tables (the carrier,
// the volumes), read for the transport dialog and written back whole when
// the person confirms.
#include <QString>

class TDataSet;

struct LinhasDoDocumento {
  QString tabela;   // a fixed table name of the transport dialog
  QString chave;    // the document's key column in it
  int codigo = 0;   // the document
};

// The document's rows as they stand, in one text that changes when any of
// them changes, appears or goes.  travar: the rows are locked until the
// current transaction ends (FOR UPDATE), so what was compared stays.
QString RetratoDasLinhas(const LinhasDoDocumento& d, bool travar);

// Replaces the document's rows by every row of linhas (its fields named as
// the table's columns; an empty field takes the column's default, so a new
// row gets its own number).  Runs inside the caller's transaction.
void RegravarLinhas(const LinhasDoDocumento& d, TDataSet& linhas);
