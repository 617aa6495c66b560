#include "finance/collection/grupos_parcela_remessa.h"

#include <QList>
#include <map>

#include "business/codigos_meu.h"
#include "business/sql_meu.h"

void CarregarGruposParcelasRemessa(std::vector<TituloRemessa>& titulos) {
  if (titulos.empty()) return;
  QList<long long> parcelas;
  for (const TituloRemessa& t : titulos) parcelas.append(t.CodParRec);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select p.cod, count(o.cod) from parrec p"
                     " left join parrec o on o.codrec = p.codrec"
                     " and (left(trim(coalesce(o.numpar, '')), 1) = 'E')"
                     " = (left(trim(coalesce(p.numpar, '')), 1) = 'E')"
                     " where p.cod = any($1::bigint[]) group by p.cod"),
      {ArrayCodigosMeu(parcelas)});
  std::map<long long, int> grupos;
  for (int i = 0; i < r.Linhas(); ++i) grupos[InteiroEm(r, i, 0)] = static_cast<int>(InteiroEm(r, i, 1));
  for (TituloRemessa& t : titulos) t.ParcelasGrupo = grupos[t.CodParRec];
}
