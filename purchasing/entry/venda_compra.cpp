#include "purchasing/entry/venda_compra.h"

#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao.h"
#include "foundation/relogio.h"

namespace {
struct FalhaVendaCompra {
  QString texto;
};
}  // namespace

Decimal PrecoVendaCompra(const Decimal& valorUnitario, const PercentuaisVendaCompra& p) {
  static constexpr int sinais[6] = {-1, -1, -1, 1, 1, -1};
  Decimal r = valorUnitario;
  for (int i = 0; i < 6; ++i) {
    const Decimal parte = r * p[i] / Decimal(100);
    r = sinais[i] < 0 ? r - parte : r + parte;
  }
  return r.Arredondar(2);
}

int GerarVendaDaCompra(int codPed, int codVen, int codCli, const PercentuaisVendaCompra& p) {
  UltimaMensagemErro.clear();
  if (codCli <= 0) {
    UltimaMensagemErro = QStringLiteral("Informe o cliente");
    return 0;
  }
  try {
    TransacaoGuarda transacao;
    // The purchase held while its items are read: one deleted or changed at
    // another workstation since the form showed it is never turned into an
    // empty or half sale reported as made.
    if (ExecutarMeu(QStringLiteral("select 1 from pedent where cod = $1 for share"), {codPed}).Linhas() == 0)
      throw FalhaVendaCompra{QStringLiteral("Compra não encontrada")};
    const ResultadoPg itens = ExecutarMeu(
        QStringLiteral("select codmer, coalesce(qua, 0), coalesce(val, 0) from itepeden where codped = $1 order by cod"),
        {codPed});
    QList<int> produtos;
    for (int l = 0; l < itens.Linhas(); ++l) produtos << InteiroEm(itens, l, 0);
    BloquearLinhasEstoque(produtos);
    const int venda = InteiroEm(
        ExecutarMeu(QStringLiteral("insert into pedsai (dat, codven, codcli, valbru, valliq) values ($1, $2, $3, 0, 0) "
                                   "returning cod"),
                    {Relogio::Hoje(), codVen > 0 ? QVariant(codVen) : QVariant(), codCli}),
        0, 0);
    Decimal total;
    for (int l = 0; l < itens.Linhas(); ++l) {
      const Decimal qua = DecimalEm(itens, l, 1), preco = PrecoVendaCompra(DecimalEm(itens, l, 2), p);
      ExecutarMeu(QStringLiteral("insert into itepedsa (codped, codmer, quaven, valven) values ($1, $2, $3, $4)"),
                  {venda, InteiroEm(itens, l, 0), QVariant::fromValue(qua), QVariant::fromValue(preco)});
      if (!BaixarEstoqueItem(TextoEm(itens, l, 0), true, qua, true, false)) throw FalhaVendaCompra{UltimaMensagemErro};
      total += (qua * preco).Arredondar(2);
    }
    ExecutarMeu(QStringLiteral("update pedsai set valbru = $2, valliq = $2 where cod = $1"), {venda, QVariant::fromValue(total)});
    transacao.Confirmar();
    return venda;
  } catch (const FalhaVendaCompra& f) {
    UltimaMensagemErro = f.texto;
  } catch (const std::exception& e) {
    UltimaMensagemErro = TextoDaFalha(e);
  }
  return 0;
}
