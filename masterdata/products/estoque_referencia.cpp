#include "masterdata/products/estoque_referencia.h"

#include <QList>

#include "business/sql_meu.h"
#include "foundation/sessao/sessao.h"

int CriarLinhasEstoqueReferencia(const QString& referencia) {
  QList<int> codigos;
  // The companies' table belongs to a module an installation may lack.
  if (!TextoEm(ExecutarMeu(QStringLiteral("select to_regclass('categori')::text")), 0, 0).isEmpty()) {
    const ResultadoPg locais =
        ExecutarMeu(QStringLiteral("select distinct codest from categori where codest is not null order by codest"));
    for (int l = 0; l < locais.Linhas(); ++l) codigos << InteiroEm(locais, l, 0);
  }
  if (codigos.isEmpty()) codigos << CodEstoqueAtual;
  long long feitas = 0;
  for (int local : codigos)
    feitas += ExecutarMeu(QStringLiteral("insert into iteest (codest, codmer, estest, estatu) "
                                         "select $1, m.cod, 0, 0 from mercador m where m.codbar = $2 and not exists "
                                         "(select 1 from iteest e where e.codest = $1 and e.codmer = m.cod) on conflict do nothing"),
                          {local, referencia})
                  .Afetadas();
  return static_cast<int>(feitas);
}
