#include "sales/order/acessorios_venda.h"

#include "business/itens_pedido.h"
#include "business/itens_pedido_partes.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/texto/separadores.h"
#include "sales/order/totais_venda.h"

namespace {

// The item's free text with the accessories' description after a line break
// (none when the item had no text).
void AnexarDescricaoAcessorios(int codItem, const QString& descricao) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select cod, coalesce(des, '') from desips where coditepedsai = $1 order by cod limit 1"),
                  {codItem});
  if (r.Linhas() == 0) {
    ExecutarMeu(QStringLiteral("insert into desips (coditepedsai, des) values ($1, $2)"), {codItem, descricao});
    return;
  }
  const QString atual = TextoEm(r, 0, 1);
  ExecutarMeu(QStringLiteral("update desips set des = $2 where cod = $1"),
              {InteiroEm(r, 0, 0), atual.isEmpty() ? descricao : atual + QStringLiteral("\r\n") + descricao});
}

// One accessory on the item road, then linked to its main item.
bool InserirAcessorioVenda(int codPed, int codItem, const AcessorioEscolhido& e, std::vector<int>* codigos) {
  tTratarItemPedSai d;
  d.ctiAcao = 1;
  d.CodPedSai = codPed;
  d.CodMer = QString::number(e.codMer);
  d.QuaVen = d.QuaEnt = e.quantidade.TextoSimples().replace(u'.', SeparadorDecimalAtual());
  d.ValVen = QStringLiteral("0");
  d.SomarQtd = false;
  if (!InserirItensPedSai(d)) return false;
  ExecutarMeu(QStringLiteral("update itepedsa set coditepedsai = $2 where cod = $1"), {d.CodItePedSai, codItem});
  if (codigos) codigos->push_back(d.CodItePedSai);
  return true;
}

}  // namespace

bool GravarAcessoriosItemVenda(const AcessoriosItemVenda& a, std::vector<int>* codigos) {
  return EmTransacaoItensPedido(QStringLiteral("Não foi possível gravar os acessórios.||Mensagem:|"), [&] {
    const ResultadoPg item = ExecutarMeu(QStringLiteral("select codped from itepedsa where cod = $1"), {a.codItem});
    if (item.Linhas() == 0) {
      UltimaMensagemErro = QStringLiteral("Item de Pedido não encontrado");
      return false;
    }
    const int codPed = InteiroEm(item, 0, 0);
    ExecutarMeu(QStringLiteral("update itepedsa set coditepedsai = -1, valven = coalesce(valven, 0) + $2 where cod = $1"),
                {a.codItem, QVariant::fromValue(a.valor)});
    AnexarDescricaoAcessorios(a.codItem, a.descricao);
    for (const AcessorioEscolhido& e : a.itens)
      if (!InserirAcessorioVenda(codPed, a.codItem, e, codigos)) return false;
    RecalcularTotaisVenda(codPed);
    return true;
  });
}
