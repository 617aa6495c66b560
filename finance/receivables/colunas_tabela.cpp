#include "finance/receivables/colunas_tabela.h"

#include "business/sql_meu.h"

QStringList ColunasComunsTabelas(const QString& origem, const QString& destino, const QStringList& exceto) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select o.column_name from information_schema.columns o "
                     "join information_schema.columns d on d.table_schema = o.table_schema "
                     "and d.table_name = $2 and d.column_name = o.column_name "
                     "where o.table_schema = current_schema() and o.table_name = $1 order by o.ordinal_position"),
      {origem.toLower(), destino.toLower()});
  QStringList colunas;
  for (int i = 0; i < r.Linhas(); ++i) {
    const QString nome = TextoEm(r, i, 0);
    if (exceto.contains(nome.toLower())) continue;
    colunas << QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
  }
  return colunas;
}
