#pragma once
// Reading a row by its key and filling description edits from it, so that
// typing a code shows the name beside it.
//
// BuscarRegistroPorChave opens the table by name and reads the rows whose
// key fields equal the key values (the first value may be a comma list:
// each value is read in turn).  Each wanted field that the table, or one of
// the first five tables its dictionary links to (".relacionamentos"), has
// adds "field=value" to the result, or ",value" to that field's line when
// it is already there.  A product read by "CODBAR" gives only the first row.
// The values are bound, never written into SQL.
//
// Results: 1 found, 0 not found, -1 failed.  A failure never spoils the
// caller's open transaction: inside one the reading runs under a savepoint,
// rolled back to on failure; the failure goes to \ini\log.ini.
#include <QList>
#include <QString>
#include <QStringList>

class QLineEdit;

// The database's text for the failure of the last lookup that answered -1
// (empty after a lookup that worked).
QString UltimoErroBusca();
int BuscarRegistroPorChave(const QString& tabela, const QStringList& camposChave, QStringList& resultado,
                           const QStringList& camposDesejados, const QStringList& valoresChave);

// An empty first key value empties every edit and gives 0.  Otherwise edit
// i gets wanted field i, or is emptied when the row was not found (the
// first edit then shows "não encontrado"); on -1 the edits stay.
int PreencherPorCodigo(const QString& tabela, const QStringList& camposChave, const QList<QLineEdit*>& edits,
                       const QStringList& camposDesejados, const QStringList& valoresChave);

// The description edit of a code edit is the component of its form named
// "e" + the code edit's name from its fifth character (eCodCli: eCli).
int BuscarDescricaoCodigo(const QString& tabela, const QString& campoChave, QLineEdit* codigo,
                          const QString& campoDesejado);
