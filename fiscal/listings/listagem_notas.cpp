#include "fiscal/listings/listagem_notas.h"

#include "business/sql_meu.h"
#include "foundation/impressao/posicao.h"
#include "foundation/sessao/sessao.h"

namespace {
QString DataListagem(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
// "%10.2f": two decimals, the session's decimal separator, no grouping.
QString ValorListagem(Decimal v) { return v.Formatar(2, false).rightJustified(10); }
}  // namespace

void EscreverListagemNotas(const QDate& inicio, const QDate& fim, QIODevice& saida) {
  ReiniciarPosicaoImpressao();
  EscreverNaPosicao(1, 1, RegCli.Cadastro[EmpresaAtual].Razao, saida);
  EscreverNaPosicao(1, 3, QStringLiteral("Inicio:") + DataListagem(inicio), saida);
  EscreverNaPosicao(ColunaImpressao + 5, LinhaImpressao, QStringLiteral("Fim:") + DataListagem(fim), saida);
  int linha = LinhaImpressao + 1;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select datemi, cod, coalesce(valliq, 0) from notfis where imp = 1 and can = 0 "
                     "and datemi >= $1 and datemi <= $2 order by datemi, cod, c"),
      {inicio, fim});
  Decimal total;
  for (int k = 0; k < r.Linhas(); ++k) {
    const Decimal valor = DecimalEm(r, k, 2);
    EscreverNaPosicao(1, ++linha, DataListagem(QDate::fromString(TextoEm(r, k, 0), Qt::ISODate)), saida);
    EscreverNaPosicao(ColunaImpressao + 5, linha, QString::number(InteiroEm(r, k, 1)).rightJustified(6, QLatin1Char('0')), saida);
    EscreverNaPosicao(ColunaImpressao + 5, linha, ValorListagem(valor), saida);
    total += valor;
  }
  EscreverNaPosicao(1, LinhaImpressao + 2, QStringLiteral("Total Geral= ") + ValorListagem(total), saida);
  EscreverNaPosicao(1, LinhaImpressao + 1, QString(), saida);
}
