#include "production/planning/leitura_planejamento.h"

#include "business/sql_meu.h"
#include "foundation/sessao/sessao.h"
#include "production/planning/planejamento_producao.h"

namespace {

void LerPlanejadoPlano(DadosPlanejamento& d) {
  if (d.semanas.isEmpty()) return;
  const ResultadoPg p = ExecutarMeu(QStringLiteral("select codmer, dat, qua from plaven where dat between $1 and $2"),
                                    {d.semanas.first(), d.semanas.last()});
  for (int i = 0; i < p.Linhas(); ++i)
    d.planejado.insert({InteiroEm(p, i, 0), QDate::fromString(TextoEm(p, i, 1), Qt::ISODate)}, InteiroEm(p, i, 2));
}

// Stock lives per location: the projection starts from the current one.
void LerMateriaisPlano(DadosPlanejamento& d) {
  const ResultadoPg m = ExecutarMeu(
      QStringLiteral("select mercador.cod, coalesce(iteest.estest, 0), coalesce(mercador.estmin, 0), "
                     "(select merfor.temche from merfor where merfor.codmer = mercador.cod order by merfor.cod limit 1), "
                     "exists (select 1 from merfor where merfor.codmer = mercador.cod)\n"
                     "from mercador left join iteest on iteest.codmer = mercador.cod and iteest.codest = $1\n"
                     "where mercador.cod in (select codmersla from commer)"),
      {CodEstoqueAtual});
  for (int i = 0; i < m.Linhas(); ++i) {
    MaterialPlanejamento mp{DecimalEm(m, i, 1), DecimalEm(m, i, 2), std::nullopt};
    if (TextoEm(m, i, 4) == QLatin1String("t")) mp.temChe = InteiroEm(m, i, 3);
    d.materiais.insert(InteiroEm(m, i, 0), mp);
  }
}

void LerOperacoesPlano(DadosPlanejamento& d) {
  const ResultadoPg o = ExecutarMeu(
      QStringLiteral("select codmerpro, coalesce(codcencus, 0), coalesce(tem, 0) from opeprome order by ord, cod"));
  for (int i = 0; i < o.Linhas(); ++i) d.operacoes[InteiroEm(o, i, 0)].append({InteiroEm(o, i, 1), DecimalEm(o, i, 2)});
  const ResultadoPg c = ExecutarMeu(QStringLiteral("select cod, cencus, efi from cencus"));
  for (int i = 0; i < c.Linhas(); ++i) d.centros.insert(InteiroEm(c, i, 0), {TextoEm(c, i, 1), DecimalEm(c, i, 2)});
}

}  // namespace

void LerDadosPlanejamento(DadosPlanejamento& d) {
  LerPlanejadoPlano(d);
  LerMateriaisPlano(d);
  LerOperacoesPlano(d);
}
