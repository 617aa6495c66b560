#pragma once
// Formulas over open tables: an operand "table.field" takes the field of the
// current row of the table so named (compared without case, a ".DB" suffix of
// the table name ignored); an empty field counts as 0.
#include <QList>
#include <QString>

class Tabela;

QString CalcularFormula(const QList<Tabela*>& tabelas, const QString& formula);
