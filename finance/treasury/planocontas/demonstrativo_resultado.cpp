#include "finance/treasury/planocontas/demonstrativo_resultado.h"

#include <QList>

#include "business/sql_meu.h"
#include "finance/treasury/formula_dre.h"
#include "finance/treasury/planocontas/relatorio_plano_contas.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"

namespace {

// The accounts' total over the period, each account with its sub-accounts,
// gathered as the chart-of-accounts summary does for one account.
Decimal TotalContasDemonstrativo(int linha, const QString& inicio, const QString& fim) {
  const ResultadoPg contas = ExecutarMeu(QStringLiteral("select cod from placon where coddemresexe = $1 order by cod"), {linha});
  Decimal soma;
  for (int i = 0; i < contas.Linhas(); ++i) {
    FiltrosPlanoContas f;
    f.emissaoIni = inicio;
    f.emissaoFim = fim;
    f.codPlaCon = InteiroEm(contas, i, 0);
    f.imobiliario = UsaImobiliaria;
    f.categoriasPermitidas = CategoriasPermitidas;
    ResultadoPlanoContas r;
    if (ExecutarPlanoContas(f, r)) soma += r.somDes + r.somRec;
  }
  return soma < Decimal() ? -soma : soma;
}

}  // namespace

std::vector<LinhaDemonstrativo> CalcularDemonstrativo(const QString& inicio, const QString& fim) {
  const ResultadoPg linhas = ExecutarMeu(QStringLiteral(
      "select d.cod, coalesce(rtrim(d.demresexe), ''), coalesce(trim(d.cal), ''), "
      "exists (select 1 from placon p where p.coddemresexe = d.cod)::int from demresexe d order by d.ord, d.cod"));
  std::vector<LinhaDemonstrativo> resultado;
  QList<Decimal> valores;
  for (int i = 0; i < linhas.Linhas(); ++i) {
    LinhaDemonstrativo l{TextoEm(linhas, i, 1), Decimal()};
    const QString formula = TextoEm(linhas, i, 2);
    if (InteiroEm(linhas, i, 3) == 1) {
      const Decimal total = TotalContasDemonstrativo(InteiroEm(linhas, i, 0), inicio, fim);
      l.valor = total;
      if (total != Decimal() || formula.isEmpty()) valores << total;
    }
    if (!formula.isEmpty()) {
      const ResultadoFormulaDre r = AvaliarFormulaDre(formula, valores);
      if (r.posicaoAusente) {
        ExibirMensagem(QStringLiteral("Existe Modalidade nao vinculada ao Plano de contas"),
                       QStringLiteral("Concluir cadastro das contas do plano de contas que devem aparecer na DRE"), 4, 1);
        l.valor.reset();
      } else {
        l.valor = r.valor;
        valores << r.valor;
      }
    }
    resultado.push_back(l);
  }
  return resultado;
}
