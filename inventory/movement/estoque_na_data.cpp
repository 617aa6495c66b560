#include "inventory/movement/estoque_na_data.h"

#include <QList>

#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/relogio.h"
#include "inventory/movement/movimentacao.h"
#include "inventory/movement/movimentacao_sql.h"

namespace {

// The products' stock at the location less their net movement from the
// day after dia to today.
std::map<int, Decimal> EstoqueNaDataDe(const QDate& dia, FiltroMovimento f, const QString& produtosSql,
                                       ParametrosMovimento& p) {
  // The products are chosen by the final join: the kinds are summed whole.
  f.clientes.clear(), f.fornecedores.clear(), f.vendedores.clear(), f.categorias.clear();
  f.secoes.clear(), f.subSecoes.clear(), f.marcas.clear(), f.referencias.clear(), f.produtos.reset();
  f.inicial = dia.addDays(1), f.final = Relogio::Hoje();
  std::map<int, Decimal> estoque;
  const QString uniao = SqlUniaoMovimentos(f, TiposLidos(f), p, FormaMovimentos::Itens);
  const QString sql =
      QStringLiteral("with %1, liq as (select codmer, %2 as liq from mov group by codmer) "
                     "select pr.cod, coalesce(e.estest, 0), liq.liq from (%3) pr "
                     "left join iteest e on e.codest = %4::integer and e.codmer = pr.cod "
                     "left join liq on liq.codmer = pr.cod")
          .arg(uniao, SqlSomaExata(QStringLiteral("qua * (%1)[tipo + 1]").arg(SqlSinais())), produtosSql,
               p.Novo(LocalDoFiltro(f)));
  const ResultadoPg r = ExecutarMeu(sql, p.Valores());
  for (int l = 0; l < r.Linhas(); ++l)
    estoque[InteiroEm(r, l, 0)] = DecimalEm(r, l, 1) - (r.Nulo(l, 2) ? Decimal() : Decimal::DeBruto(r.Texto(l, 2).toLongLong()));
  return estoque;
}

}  // namespace

std::map<int, Decimal> EstoqueNaData(const QDate& dia, const std::vector<int>& produtos, std::optional<int> codEst) {
  FiltroMovimento f;
  f.produtos = produtos, f.codEst = codEst;
  ParametrosMovimento p;
  const QString lista = p.Novo(VetorPg(QList<int>(produtos.begin(), produtos.end())));
  return EstoqueNaDataDe(dia, f, QStringLiteral("select distinct unnest(%1::integer[]) as cod").arg(lista), p);
}

std::map<int, Decimal> EstoqueNaData(const QDate& dia, const FiltroMovimento& filtro) {
  ParametrosMovimento p;
  QString produtos = SqlProdutosDoFiltro(filtro, p);
  if (produtos.isEmpty()) produtos = QStringLiteral("select m.cod from mercador m");
  return EstoqueNaDataDe(dia, filtro, produtos, p);
}
