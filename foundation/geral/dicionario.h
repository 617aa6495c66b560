#pragma once
// The data dictionary: \ini\tabelas.ini (tables, fields, types, key marks and
// presentation) and \ini\find.ini (lookups), assembled from the module parts
// shipped with the program, and the schema check that brings the database in
// line with the dictionary.
//
// The check only adds: it creates missing tables and missing columns, widens
// a character column the dictionary declares wider (so values the program
// now writes fit a database made earlier), and never narrows, otherwise
// retypes or drops a column; the only indexes it
// creates are the ones the lookups order by (indices_pesquisa.h).  A missing table is one statement: with all its fields when the
// column pass is due, else with its key fields (the pass adds the rest when
// it next runs).  Its state lives in the dictionary's [geral]
// section: "conferido" (1: checked; 0: the column pass is due) and
// "TentouConferir" (the table being changed; left behind by an interrupted
// run, so the next run logs it, checks it again and goes on with the rest).
// Failures of a table go to \ini\ConferirTabelas.ini, one section per table,
// one key "dd/mm/yyyy hh:mm" per failure.
#include <QString>

class QLabel;

// Merges the parts of a comma list of module codes ("Fin", "Ven", ...,
// "Ger"): \ini\tab<M>.ini into \ini\tabelas.ini and \ini\fin<M>.ini into
// \ini\find.ini, each only when the part's file stamp differs from the one
// the target keeps in its [data] section.  Merging any part other than
// the user's (Ger) resets the user part's stamp, so it is merged again after.
void IncorporarArquivosIni(const QString& modulos);

// arquivo: a dictionary file under \ini\ (empty: tabelas.ini).  forcado: run
// the table pass even when the dictionary counts as checked.  rotuloTabela
// and rotuloCampo: the caller's progress labels; without a table label the
// check shows a window of its own.  tabela: only this table (empty: all).
void ConferirTabelas(const QString& arquivo, bool forcado, QLabel* rotuloTabela, QLabel* rotuloCampo,
                     const QString& tabela);
// The forced check of every table of tabelas.ini, with its own window.
void ForcarConferenciaTabelas();

// A file's stamp as the [data] section keeps it: its modification time as a
// packed date-time (date in the high word: years since 1980, month, day;
// time in the low word: hours, minutes, seconds / 2) divided by 100; 0 for a
// missing file.  path: as ResolverCaminho takes it.
long long CarimboArquivo(const QString& caminho);
