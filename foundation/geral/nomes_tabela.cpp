// The table behind a data set, and a field's declared size.
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/ini/ini.h"
#include "foundation/texto/numeros.h"

namespace {
// The word that follows the first "from" of the SQL (written in lower case,
// as the program writes its SQL), within 50 characters.  Any white space
// ends the word, so SQL written over several lines reads as well.
QString TabelaDoSql(const QString& sql) {
  const int de = sql.indexOf(QLatin1String("from"));
  if (de < 0) return {};
  const QString resto = sql.mid(de + 4, 50).trimmed();
  int fim = 0;
  while (fim < resto.size() && !resto.at(fim).isSpace()) ++fim;
  return resto.left(fim);
}
}  // namespace

QString RetornaNomeTabela(const TDataSet* ds) {
  if (const auto* t = qobject_cast<const Tabela*>(ds)) return t->TableName().section(u'.', 0, 0);
  if (const auto* q = qobject_cast<const Consulta*>(ds)) return TabelaDoSql(q->SQL.join(QLatin1Char('\n')));
  return {};
}

// "character(40)*" gives 40; a type without a size in parentheses, or a
// field missing from the dictionary, gives 0.
int TamanhoCampoTabela(const QString& tabela, const QString& campo) {
  const QString tipo = LerValorIni(QStringLiteral("\\ini\\tabelas.ini"), tabela + QStringLiteral(".campos"), campo);
  const int abre = tipo.indexOf(u'(');
  if (abre < 0) return 0;
  const int fecha = tipo.indexOf(u')', abre + 1);
  return ConverterInteiro(tipo.mid(abre + 1, fecha < 0 ? -1 : fecha - abre - 1));
}
