// Sales-order items in: per product its stock out, the item (new or added
// to an equal one), its automatic returns, its taxes and its description.
#include <QStringList>

#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/estoque_itens.h"
#include "business/impostos_item.h"
#include "business/itens_pedido.h"
#include "business/itens_pedido_partes.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"

namespace {
struct ItemSaiGravado {
  int cod = 0;
  Decimal quaVen, valVen;
  bool novo = true;
  // The product's tax class and IPI rate, returned with the item.
  bool produtoExiste = false;
  QString claFis;
  Decimal porIpi;
};

// Appended to the item's RETURNING: the product's columns the taxes need.
const QString ProdutoDoItemSai = QStringLiteral(
    ", (select m.codclafis from mercador m where m.cod = itepedsa.codmer), "
    "(select m.poripi from mercador m where m.cod = itepedsa.codmer), "
    "exists(select 1 from mercador m where m.cod = itepedsa.codmer)::int");

// SomarQtd: the order's first item of the product at the same value (not
// one of a consignment), used only when it hangs from no other item.
int ItemIgualSai(const tTratarItemPedSai& d, const QString& produto) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, valven, coditepedsai from itepedsa where codped = $1 "
                                                   "and codmer = $2 and coalesce(oricon, 0) <> 1 order by codmer, cod"),
                                    {d.CodPedSai, produto});
  const QString procurado = ValorParaComparar(ConverterReal(d.ValVen));
  for (int i = 0; i < r.Linhas(); ++i)
    if (ValorParaComparar(DecimalEm(r, i, 1).ParaDouble()) == procurado)
      return InteiroEm(r, i, 2) == 0 ? InteiroEm(r, i, 0) : 0;
  return 0;
}

ItemSaiGravado GravarItemSai(const tTratarItemPedSai& d, const QString& produto, const Decimal& qua,
                             const Decimal& quaEnt) {
  const int existente = d.SomarQtd && d.DesIte.isEmpty() ? ItemIgualSai(d, produto) : 0;
  QVariantList valores{d.CodPedSai,
                       produto,
                       QVariant::fromValue(qua),
                       QVariant::fromValue(quaEnt),
                       QVariant::fromValue(ConverterMoeda(d.ValVen)),
                       QVariant::fromValue(ConverterMoeda(d.ValCus)),
                       QVariant::fromValue(ConverterMoeda(d.ValDes)),
                       QVariant::fromValue(ConverterMoeda(d.PorCom)),
                       QVariant::fromValue(ConverterMoeda(d.AliIcm)),
                       d.Lot,
                       d.ValVenPro ? 1 : 0,
                       Relogio::Agora().time()};
  ResultadoPg r;
  if (existente) {
    r = ExecutarMeu(QStringLiteral("update itepedsa set codped = $1, codmer = $2, quaven = coalesce(quaven, 0) + $3, "
                                   "quaent = $4, valven = $5, valcus = $6, valdes = $7, porcom = $8, aliicm = $9, "
                                   "numlot = $10, valvenpro = $11, hor = $12 where cod = $13 "
                                   "returning cod, quaven, valven") +
                        ProdutoDoItemSai,
                    valores << existente);
  } else {
    r = ExecutarMeu(QStringLiteral("insert into itepedsa (codped, codmer, quaven, quaent, valven, valcus, valdes, porcom, "
                                   "aliicm, numlot, valvenpro, hor) values ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, "
                                   "$11, $12) returning cod, quaven, valven") +
                        ProdutoDoItemSai,
                    valores);
  }
  return {InteiroEm(r, 0, 0), DecimalEm(r, 0, 1), DecimalEm(r, 0, 2), existente == 0,
          InteiroEm(r, 0, 5) == 1, TextoEm(r, 0, 3),  DecimalEm(r, 0, 4)};
}

// The item's taxes; false with the message when the product is missing or
// a tax failed.
bool ImpostosItemSai(const tTratarItemPedSai& d, const PedidoSaiLido& p, const QString& produto,
                     const ItemSaiGravado& item, LeiturasImpostos& leituras, Decimal& impostos) {
  if (!item.produtoExiste) {
    UltimaMensagemErro = QStringLiteral("Mercadoria não encontrada: ") + produto;
    return false;
  }
  if (!RegCli.Cadastro[EmpresaAtual].NotaFiscal) return true;
  if (!item.novo) {
    // Added to an existing item: its taxes are made again for the new quantity.
    impostos -= ApagarImpostosItemSai(item.cod);
  }
  const Decimal porcentagem = p.valBru > Decimal() ? (p.valBru - p.valLiq) * Decimal(100) / p.valBru : Decimal();
  ItemImposto i;
  i.Cfop = p.codCfo, i.Uf = d.UfCli, i.ClaFis = item.claFis, i.TipCliFat = d.CodTipCliFat;
  i.CodIte = QString::number(item.cod), i.Quantidade = item.quaVen, i.ValorUnitario = item.valVen;
  i.DescontoUnitario = item.valVen * porcentagem / Decimal(100), i.AliquotaIpi = item.porIpi;
  i.Tipo = QStringLiteral("PEDSAI"), i.ItemNovo = item.novo;
  Decimal total;
  if (!GerarImpostosItem(i, total, &leituras)) return false;
  impostos += total;
  return true;
}

bool InserirUmItemSai(tTratarItemPedSai& d, const PedidoSaiLido& p, const QString& produto, const Decimal& qua,
                      const Decimal& quaEnt, LeiturasImpostos& leituras, Decimal& impostos) {
  if (!BaixarEstoqueItem(produto, true, qua, true, p.bai == 1)) return false;
  try {
    const ItemSaiGravado item = GravarItemSai(d, produto, qua, quaEnt);
    if (!GerarDevolucaoAutomatica(produto.toInt(), item.cod, item.quaVen))
      return false;
    if (CalcularImpostosItens && !ImpostosItemSai(d, p, produto, item, leituras, impostos)) return false;
    d.CodItePedSai = item.cod;
    if (RegCli.Cadastro[EmpresaAtual].UtiDesVenIte && !d.DesIte.isEmpty())
      ExecutarMeu(QStringLiteral("insert into desips (coditepedsai, des) values ($1, $2)"), {item.cod, d.DesIte});
    return true;
  } catch (const std::exception& e) {
    if (ConflitoEntreEstacoes(e)) throw;
    UltimaMensagemErro = FalhaInserirItemPedido + TextoDaFalha(e);
    return false;
  }
}
}  // namespace

bool InserirItensPedidoLido(tTratarItemPedSai& dados, const PedidoSaiLido& pedido) {
  const QStringList produtos = dados.CodMer.split(u'\t');
  const QStringList quantidades = dados.QuaVen.split(u'\t');
  const QStringList entregues = dados.QuaEnt.split(u'\t');
  LeiturasImpostosPtr proprias;
  if (!dados.Leituras) proprias = NovasLeiturasImpostos();
  LeiturasImpostos& leituras = dados.Leituras ? *dados.Leituras : *proprias;
  Decimal impostos;
  QList<int> linhas;
  for (const QString& produto : produtos) linhas << produto.trimmed().toInt();
  // The products the sale brings back (automatic returns) move with it.
  BloquearEstoqueComDevolucoes(linhas);
  for (qsizetype i = 0; i < produtos.size(); ++i) {
    const QString produto = produtos[i].trimmed();
    if (produto.isEmpty()) continue;
    if (!InserirUmItemSai(dados, pedido, produto, ConverterMoeda(quantidades.value(i)),
                          ConverterMoeda(entregues.value(i)), leituras, impostos))
      return false;
  }
  if (impostos != Decimal())
    ExecutarMeu(QStringLiteral("update pedsai set valimp = coalesce(valimp, 0) + $2 where cod = $1"),
                {pedido.cod, QVariant::fromValue(impostos)});
  return true;
}
