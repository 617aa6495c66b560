// One sales-order item out: its stock back, its automatic returns and taxes
// reversed, its description and labour rows deleted, then the item.
#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/itens_pedido_partes.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/sessao/sessao.h"

Decimal ApagarImpostosItemSai(int codItem) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("with apagados as (delete from imppedsa where coditepedsai = $1 returning codimp, valimp) "
                     "select coalesce(sum(case when a.codimp = $2 or i.ope = 'C' then a.valimp "
                     "when i.ope = 'D' then -a.valimp else 0 end), 0) "
                     "from apagados a left join imposto i on i.cod = a.codimp"),
      {codItem, CodigoImpostoIPI});
  return DecimalEm(r, 0, 0);
}

namespace {
// The item's tax rows go, and the order's tax value loses what they added.
void RemoverImpostosItemSai(int codItem, int codPed) {
  const Decimal valor = ApagarImpostosItemSai(codItem);
  if (valor == Decimal()) return;
  ExecutarMeu(QStringLiteral("update pedsai set valimp = coalesce(valimp, 0) - $2 where cod = $1"),
              {codPed, QVariant::fromValue(valor)});
}

void ApagarItemSai(int codItem, int codPed) {
  RemoverImpostosItemSai(codItem, codPed);
  const tRegCliCad& modulos = RegCli.Cadastro[EmpresaAtual];
  if (modulos.UtiDesVenIte) ExecutarMeu(QStringLiteral("delete from desips where coditepedsai = $1"), {codItem});
  if (modulos.MaoObrPedSai) ExecutarMeu(QStringLiteral("delete from maoobr where coditepedsai = $1"), {codItem});
  ExecutarMeu(QStringLiteral("delete from itepedsa where cod = $1"), {codItem});
}
}  // namespace

void BloquearEstoqueItensSai(const QList<int>& itens, bool devolverEstoque) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(codmer, 0) from itetrode where $3 and coditepedsai = any($1::integer[]) "
                     "and codtrodev = -1 union all "
                     "select coalesce(codmer, 0) from itepedsa where $2 and cod = any($1::integer[])"),
      {VetorPg(itens), devolverEstoque, UsarDevolucaoAutomatica});
  QList<int> produtos;
  for (int l = 0; l < r.Linhas(); ++l) produtos << InteiroEm(r, l, 0);
  BloquearLinhasEstoque(produtos);
}

bool ExcluirItemPedidoLido(int codItem, const PedidoSaiLido& pedido, bool devolverEstoque) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select codmer, quaven from itepedsa where cod = $1"), {codItem});
  if (r.Linhas() == 0) {
    UltimaMensagemErro = QStringLiteral("Item de Pedido não encontrado");
    return false;
  }
  BloquearEstoqueItensSai({codItem}, devolverEstoque);
  if (devolverEstoque && !BaixarEstoqueItem(TextoEm(r, 0, 0), false, DecimalEm(r, 0, 1), true, pedido.bai == 1))
    return false;
  if (!EstornarDevolucaoAutomatica(codItem)) return false;
  try {
    ApagarItemSai(codItem, pedido.cod);
    return true;
  } catch (const std::exception& e) {
    if (ConflitoEntreEstacoes(e)) throw;
    UltimaMensagemErro = FalhaExcluirItemPedido + TextoDaFalha(e);
    return false;
  }
}
