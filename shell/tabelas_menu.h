#pragma once
// Whether the tables a main-menu row needs are declared in the data
// dictionary (\ini\tabelas.ini, section "tabelas", names without regard to
// case).  Registers and reports on tables that a corrective routine or a
// module creates later stay hidden until their tables exist.  The
// dictionary is read again only when the file changed.
#include <QString>

// lista: table names separated by ","; an empty list needs nothing.  A name
// "table.field" needs that field declared in the table's ".campos" section
// (a feature that reads fields a later module adds to an existing table).
bool TabelasDeclaradas(const QString& lista);
