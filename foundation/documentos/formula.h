#pragma once
// The small arithmetic formulas of calculated fields: numbers, operands
// "table.field", + - * /, unary minus and parentheses, with the usual
// precedence (operators of one precedence left to right: "2-5+1" is -2).
#include <QString>
#include <functional>
#include <optional>

// The text of a field named by an operand "tabela.campo"; nullopt when no
// table or field of that name is known (the operand is then read as written).
using ResolverOperando = std::function<std::optional<QString>(const QString& tabela, const QString& campo)>;

// The value as text, written with the session's decimal separator and up to
// 15 significant digits ("2,5", "-2").  Raises EConvertError when an operand
// is not a number, the formula is malformed or divides by zero.
QString CalcularFormula(const QString& formula, const ResolverOperando& resolver);
