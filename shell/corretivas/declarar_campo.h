#pragma once
// One column declared in the data dictionary when the database table or the
// dictionary lacks it: the type, label and description of the field go into
// \ini\tabelas.ini (with "conferido" 0, so the next check adds the column)
// and into the first module part that declares the table (tabfin, tabven,
// tabnf, tabpro, tabaca, tabhot, tabimo; none: tabelas.ini only).
// A table that neither the database nor the dictionary has belongs to a
// module that is not installed: nothing is declared.  Types written "char(n)"
// become "character(n)".  A failure while writing is swallowed.
#include <QString>

void DeclararCampo(const QString& tabela, const QString& campo, const QString& rotulo, const QString& descricao,
                   const QString& tipo);
