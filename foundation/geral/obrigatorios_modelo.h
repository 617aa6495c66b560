#pragma once
// The fields every row of a table must carry, whatever the installation's
// switches: a record without them means nothing to the rest of the system
// (a nameless customer in every look-up, a bank account without bank, a
// credit no sale can ever offer).  The record-form set-up makes them
// required on the register's main data set, so every post of the register
// (Confirmar, the close's post, a copy, the look-up's Inserir) stops with
// the framework's "Cadastro Incompleto".  The dictionary's ".obrigatorio"
// sections are another matter: what the users declare, held only while
// NotaFiscal is on (campos_dinamicos.h).
#include <QString>
#include <QStringList>

class TDataSet;

// The table's fields (names as the dictionary writes them); empty for a
// table without any.  The table name is compared without case.
QStringList ObrigatoriosDoModelo(const QString& tabela);

// Every table that has such fields.
QStringList TabelasComObrigatoriosDoModelo();

// The data set's fields of ObrigatoriosDoModelo(tabela) made required.
void AplicarObrigatoriosDoModelo(TDataSet& ds, const QString& tabela);
