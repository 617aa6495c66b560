#include "finance/treasury/cadastros_caixa/sequencia_codigo.h"

#include "business/sql_meu.h"

void AvancarSequenciaCod(const QString& tabela) {
  // nextval is taken once so that the sequence only ever moves forward.
  ExecutarMeu(QStringLiteral("select setval(s, greatest((select coalesce(max(cod), 0) from %1), nextval(s))) "
                             "from (select pg_get_serial_sequence($1, 'cod') as s) q where s is not null")
                  .arg(tabela),
              {tabela.toLower()});
}
