#include "production/orders/requisitions/etiquetas_requisicao.h"

#include "business/linha_etiqueta.h"
#include "business/sql_meu.h"
#include "foundation/sessao/sessao.h"
#include "sales/order/itementry/formato_item.h"

QStringList LinhasEtiquetasRequisicao(int codReqMat) {
  // With a default price table the label shows its price (none when the product is not in it).
  const bool comTabela = TabelaPrecoPadrao != 0;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.codmer, coalesce(i.qua, 0), m.codbar, m.mer, m.uni, "
                     "case when $2 then t.valven else m.valven end, m.codpad, p.padmer, m.codtam, ma.mar, m.codean, "
                     "m.desfor from itereqma i join mercador m on m.cod = i.codmer "
                     "left join padmer p on p.cod = m.codpad left join marca ma on ma.cod = m.codmar "
                     "left join itetabpr t on t.codtabpre = $3 and t.codmer = i.codmer "
                     "where i.codreqmat = $1 order by i.cod"),
      {codReqMat, comTabela, TabelaPrecoPadrao});
  QStringList linhas;
  for (int l = 0; l < r.Linhas(); ++l) {
    const QString preco = r.Nulo(l, 5) ? QString() : FormatarValorItem(QStringLiteral("%10n"), DecimalEm(r, l, 5));
    ValoresLinhaProduto v;
    v.cod = TextoEm(r, l, 0);
    v.quantidade = DecimalEm(r, l, 1).Arredondar(0).TextoSimples();
    v.CodBar = TextoEm(r, l, 2);
    v.Mer = TextoEm(r, l, 3);
    v.Uni = TextoEm(r, l, 4);
    v.ValVen = preco;
    v.CodPad = TextoEm(r, l, 6);
    v.PadMer = TextoEm(r, l, 7);
    v.CodTam = TextoEm(r, l, 8);
    v.Mar = TextoEm(r, l, 9);
    v.CodEan = TextoEm(r, l, 10);
    v.DesFor = TextoEm(r, l, 11);
    linhas << MontarLinhaProduto(v);
  }
  return linhas;
}
