// The items and what each needs, one keyed statement per kind for the whole
// note, joined in memory by the item's or the product's key.
#include "invoicing/nfe/leitura_nota_nfe_itens.h"

#include <QHash>

#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "invoicing/nfe/nota_entrada_nfe.h"

namespace {

QDate DataLeituraItens(const ResultadoPg& r, int l, int col) {
  return QDate::fromString(TextoEm(r, l, col).left(10), Qt::ISODate);
}

void LinhasItens(NotaEntradaNFe& n) {
  // The items' observation exists only where the dictionary declares it.
  const QString obs = ExisteColuna(QStringLiteral("itenotfi"), QStringLiteral("obs")) ? QStringLiteral("obs::text")
                                                                                       : QStringLiteral("null::text");
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, cfo, codbar, mer, uni, ncm, codespsubtri, numpedcom, numitepedcom, qua, valven, "
                     "codanp, codmer, codtriicm, codorimer, %1 from itenotfi where cnotfis = $1 order by cod")
          .arg(obs),
      {n.c});
  for (int l = 0; l < r.Linhas(); ++l) {
    ItemNotaNFe i;
    i.cod = InteiroEm(r, l, 0), i.cfo = TextoEm(r, l, 1), i.codBar = TextoEm(r, l, 2), i.mer = TextoEm(r, l, 3);
    i.uni = TextoEm(r, l, 4), i.ncm = TextoEm(r, l, 5), i.cest = TextoEm(r, l, 6), i.numPedCom = TextoEm(r, l, 7);
    i.numItePedCom = TextoEm(r, l, 8), i.qua = DecimalEm(r, l, 9), i.valVen = DecimalEm(r, l, 10);
    i.codAnp = InteiroEm(r, l, 11), i.codMer = InteiroEm(r, l, 12), i.codTriIcm = InteiroEm(r, l, 13);
    i.codOriMer = InteiroEm(r, l, 14), i.obs = TextoEm(r, l, 15);
    n.itens.push_back(std::move(i));
  }
}

void ProdutosItens(NotaEntradaNFe& n) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, codbar, mer, codean, codorimer, valbascalstret, valicmstret from mercador "
                     "where cod in (select codmer from itenotfi where cnotfis = $1)"),
      {n.c});
  QHash<int, ProdutoNotaNFe> produtos;
  for (int l = 0; l < r.Linhas(); ++l)
    produtos.insert(InteiroEm(r, l, 0), {InteiroEm(r, l, 0), TextoEm(r, l, 1), TextoEm(r, l, 2), TextoEm(r, l, 3),
                                         InteiroEm(r, l, 4), DecimalEm(r, l, 5), DecimalEm(r, l, 6)});
  const ResultadoPg a = ExecutarMeu(
      QStringLiteral("select cod, alinac, aliimp from ncmnbs where tab = 0 and cod in "
                     "(select ncm from itenotfi where cnotfis = $1)"),
      {n.c});
  QHash<QString, AliquotaNcmNFe> aliquotas;
  for (int l = 0; l < a.Linhas(); ++l) aliquotas.insert(TextoEm(a, l, 0), {DecimalEm(a, l, 1), DecimalEm(a, l, 2)});
  for (ItemNotaNFe& i : n.itens) {
    if (!produtos.contains(i.codMer)) continue;
    i.produto = produtos.value(i.codMer);
    if (aliquotas.contains(i.ncm)) i.aliquotaNcm = aliquotas.value(i.ncm);
  }
}

void CombustiveisItens(NotaEntradaNFe& n) {
  if (!ExisteTabela(QStringLiteral("agenacpet"))) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, des from agenacpet where cod in (select codanp from itenotfi where cnotfis = $1)"),
      {n.c});
  QHash<int, QString> nomes;
  for (int l = 0; l < r.Linhas(); ++l) nomes.insert(InteiroEm(r, l, 0), TextoEm(r, l, 1));
  for (ItemNotaNFe& i : n.itens)
    if (i.codAnp > 0) i.descAnp = nomes.value(i.codAnp);
}

void DeclaracoesItens(NotaEntradaNFe& n) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select d.coditenotfis, d.num, d.codexp, d.ufdes, d.locdes, d.dat, d.datdes, d.valbascal, "
                     "d.valdesadu, d.valiof, d.valimp, a.num, a.codfab, a.des, a.cod is not null from decimp d "
                     "join itenotfi t on t.cod = d.coditenotfis left join lateral (select * from decimpadi x "
                     "where x.coddecimp = d.cod order by x.cod limit 1) a on true where t.cnotfis = $1 "
                     "order by d.cod desc"),
      {n.c});
  QHash<int, DeclaracaoNotaNFe> porItem;   // the first declaration of each item wins
  for (int l = 0; l < r.Linhas(); ++l) {
    DeclaracaoNotaNFe d{TextoEm(r, l, 1), TextoEm(r, l, 2), TextoEm(r, l, 3), TextoEm(r, l, 4),
                        DataLeituraItens(r, l, 5), DataLeituraItens(r, l, 6), DecimalEm(r, l, 7),
                        DecimalEm(r, l, 8), DecimalEm(r, l, 9), DecimalEm(r, l, 10), std::nullopt};
    if (TextoEm(r, l, 14) == QStringLiteral("t"))
      d.adicao = AdicaoNotaNFe{InteiroEm(r, l, 11), TextoEm(r, l, 12), DecimalEm(r, l, 13)};
    porItem.insert(InteiroEm(r, l, 0), d);
  }
  for (ItemNotaNFe& i : n.itens)
    if (porItem.contains(i.cod)) i.declaracao = porItem.value(i.cod);
}

void ImpostosItens(NotaEntradaNFe& n) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.coditenotfis, m.imp, i.codsittri, i.ali, i.bascal, "
                     "coalesce(nullif(trim(replace(i.porbascal, ',', '.')), '')::numeric, 100), i.pordif, i.valimp "
                     "from impnf i join itenotfi t on t.cod = i.coditenotfis left join imposto m on m.cod = i.codimp "
                     "where t.cnotfis = $1 order by i.coditenotfis, i.cod"),
      {n.c});
  QHash<int, std::vector<ImpostoItemNFe>> porItem;
  for (int l = 0; l < r.Linhas(); ++l)
    porItem[InteiroEm(r, l, 0)].push_back({TextoEm(r, l, 1), TextoEm(r, l, 2), DecimalEm(r, l, 3), DecimalEm(r, l, 4),
                                           DecimalEm(r, l, 5), DecimalEm(r, l, 6), DecimalEm(r, l, 7)});
  for (ItemNotaNFe& i : n.itens) i.impostos = porItem.value(i.cod);
}

}  // namespace

void LerItensNotaNFe(NotaEntradaNFe& n) {
  LinhasItens(n);
  ProdutosItens(n);
  CombustiveisItens(n);
  DeclaracoesItens(n);
  ImpostosItens(n);
}
