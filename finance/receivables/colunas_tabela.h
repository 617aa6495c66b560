#pragma once
// The columns two tables of the database share, as the server names them,
// for copying a row field by field from one table into the other (columns
// added later by the schema upkeep come along).
#include <QString>
#include <QStringList>

// The columns of origem that destino also has, in origem's order, each
// quoted as an identifier, less the names given (lower case).
QStringList ColunasComunsTabelas(const QString& origem, const QString& destino, const QStringList& exceto = {});
