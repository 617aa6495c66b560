#pragma once
// The fixed passes in which report expressions have always been evaluated,
// shared by the field commands of layouts and the calculated fields of the
// report wizard: groups in parentheses first, innermost first by matching
// pairs (an unmatched "(" is dropped), then one pass per operator in the
// order given, each over the whole text before the next ("10-2+3" is 5).
// In one pass, while the operator stands past the first character, its
// first occurrence with the operands around it (the runs of characters up
// to the delimiters) is replaced by the result of operar.
#include <QChar>
#include <QString>
#include <functional>

using OperarPasso = std::function<QString(const QString& esquerda, QChar operador, const QString& direita)>;

QString CalcularEmPassos(const QString& expressao, const QString& operadores, const QString& delimitadores,
                         const OperarPasso& operar);
