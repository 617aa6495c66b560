#pragma once
// The conditions of a wizard report: the SQL of one condition, and the
// conditions read back from the where text a definition keeps.
#include <QChar>
#include <QString>
#include <vector>

class TConexao;

// The SQL of a condition field entry (label|id|type|...) with its value
// (operator|first|second).  The id's names are lower-cased, checked and
// quoted; values go in by the type word: numbers must read as numbers,
// dates must be dates (written dd/mm/yyyy in quotes), booleans TRUE or
// FALSE, anything else an escaped literal.  A value typed inside single
// quotes is taken without them.  Empty for a field without a type word (a
// calculated field has no column).  A value that does not fit its field
// raises tMeuErro naming the field.
QString SqlCondicao(const QString& entrada, const QString& valor, const TConexao& conexao);

// "TAB.campo" as SQL: both names lower-cased, checked and quoted.
QString IdentificadorSql(const QString& id);

struct CondicaoLida {
  QString campo;        // "|" + id in capitals + "|"
  QChar operador;
  QString valor1, valor2;
};

// The conditions of a stored where text (without single quotes), read word
// by word as it has always been stored: field, operator word, value; the
// forms "like", "between ... and ...", "is null" and "(x = TRUE or x is
// null)"; conditions joined by "and ".
std::vector<CondicaoLida> LerCondicoesWhere(const QString& where);
