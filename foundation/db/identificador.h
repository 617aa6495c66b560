#pragma once
// Names of tables and columns for SQL the layer writes: lower-cased,
// checked against a strict pattern and quoted.  Raises EDatabaseError for a
// name that is not a plain identifier.
#include <QString>

QString NomeSimples(const QString& nome);        // lower-cased and checked
QString Identificador(const QString& nome);      // NomeSimples, then quoted
QString Aspas(const QString& nomeDoCatalogo);    // quotes a name the catalogue gave
