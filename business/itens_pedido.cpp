#include "business/itens_pedido.h"

#include "business/itens_pedido_partes.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"

bool LerPedidoSai(int cod, PedidoSaiLido& pedido) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, bai, codcom, conrec, codcfo, valbru, valliq from pedsai where cod = $1"), {cod});
  if (r.Linhas() == 0) return false;
  pedido = {InteiroEm(r, 0, 0),        InteiroEm(r, 0, 1), InteiroEm(r, 0, 2), InteiroEm(r, 0, 3),
            TextoEm(r, 0, 4).trimmed(), DecimalEm(r, 0, 5), DecimalEm(r, 0, 6)};
  return true;
}

namespace {
bool RecusarItens(const QString& mensagem) {
  UltimaMensagemErro = mensagem;
  return false;
}

// The order of the action; false with the message when it (or the item) is missing.
bool AcharPedidoDaAcao(const tTratarItemPedSai& d, PedidoSaiLido& p) {
  int cod = d.CodPedSai;
  if (d.ctiAcao == 2 || d.ctiAcao == 3) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select codped from itepedsa where cod = $1"), {d.CodItePedSai});
    if (r.Linhas() == 0) return RecusarItens(QStringLiteral("Item de Pedido não encontrado"));
    cod = InteiroEm(r, 0, 0);
  }
  return LerPedidoSai(cod, p) || RecusarItens(QStringLiteral("Pedido não encontrado"));
}

// Inside a transaction the order's instalments stay locked until it ends.
bool ParcelaPagaDoPedido(int codPed) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(pag, 0) from parrec where codrec in "
                                                   "(select cod from receber where codped = $1) order by cod for update"),
                                    {codPed});
  for (int i = 0; i < r.Linhas(); ++i)
    if (InteiroEm(r, i, 0) > 0) return true;
  return false;
}

// The refusals, in their order; false with the message.
bool PedidoAceitaAcao(const tTratarItemPedSai& d, const PedidoSaiLido& p) {
  if (p.bai == 1 && !d.BaixadoPode) return RecusarItens(QStringLiteral("Pedido já baixado"));
  if (p.codCom >= 1) return RecusarItens(QStringLiteral("Pedido com Comissão já gerada"));
  if (p.conRec == 1 && !d.ComContaReceberPode) return RecusarItens(QStringLiteral("Conta a Receber já gerada"));
  if (d.ctiAcao == 5 && p.conRec == 1 && ParcelaPagaDoPedido(p.cod))
    return RecusarItens(QStringLiteral("Parcelas da Conta a Receber já Paga"));
  return true;
}

// Every item (stopping at the first that cannot go), the receivable, the order.
bool ExcluirPedidoSai(const PedidoSaiLido& p) {
  const ResultadoPg itens =
      ExecutarMeu(QStringLiteral("select cod from itepedsa where codped = $1 order by codmer, cod"), {p.cod});
  QList<int> codigos;
  for (int i = 0; i < itens.Linhas(); ++i) codigos << InteiroEm(itens, i, 0);
  BloquearEstoqueItensSai(codigos);
  for (int i = 0; i < itens.Linhas(); ++i)
    if (!ExcluirItemPedidoLido(InteiroEm(itens, i, 0), p)) return false;
  if (p.conRec == 1) {
    ExecutarMeu(QStringLiteral("delete from parrec where codrec in (select cod from receber where codped = $1)"),
                {p.cod});
    ExecutarMeu(QStringLiteral("delete from receber where codped = $1"), {p.cod});
  }
  ExecutarMeu(QStringLiteral("delete from pedsai where cod = $1"), {p.cod});
  return true;
}

// Every action decides again on the order as it is now, locked: a posting,
// a commission, a receivable or a receipt made at another workstation since
// the order was read refuses the action instead of being written around
// (an item added to a sale posted meanwhile would miss the actual stock).
bool ExecutarAcaoItens(tTratarItemPedSai& d, int cod) {
  ExecutarMeu(QStringLiteral("select cod from pedsai where cod = $1 for update"), {cod});
  PedidoSaiLido p;
  if (!LerPedidoSai(cod, p)) return RecusarItens(QStringLiteral("Pedido não encontrado"));
  if (!PedidoAceitaAcao(d, p)) return false;
  switch (d.ctiAcao) {
    case 1:
      if (!InserirItensPedidoLido(d, p)) return false;
      if (!d.TotaisDoChamador) RecalcularTotaisPedidoLido(p.cod);
      return true;
    case 3:
      if (!ExcluirItemPedidoLido(d.CodItePedSai, p)) return false;
      if (!d.TotaisDoChamador) RecalcularTotaisPedidoLido(p.cod);
      return true;
    case 4:
      RecalcularTotaisPedidoLido(p.cod);
      return true;
    case 5:
      return ExcluirPedidoSai(p);
    default:   // 2: the forms change items themselves
      return true;
  }
}

// An entry that fails says it was inserting; every other action keeps the
// deletion's words.
const QString& FalhaDaAcao(const tTratarItemPedSai& d) {
  return d.ctiAcao == 1 ? FalhaInserirItemPedido : FalhaExcluirItemPedido;
}
}  // namespace

// A refusal found on the rows as read needs no transaction; the action's
// transaction then decides again under the order's lock.
bool TratarItemPedSai(tTratarItemPedSai& Dados) {
  PedidoSaiLido pedido;
  try {
    if (!AcharPedidoDaAcao(Dados, pedido) || !PedidoAceitaAcao(Dados, pedido)) return false;
  } catch (const std::exception& e) {
    return RecusarItens(FalhaDaAcao(Dados) + TextoDaFalha(e));
  }
  return EmTransacaoItensPedido(FalhaDaAcao(Dados), [&] { return ExecutarAcaoItens(Dados, pedido.cod); });
}

namespace {
// The two removals differ only in the action and the code they name.
tTratarItemPedSai DadosRemocaoItensPedido(int acao, bool BaixadoPode, bool ComContaReceberPode,
                                          bool ComDocumentoFiscalPode) {
  tTratarItemPedSai d;
  d.ctiAcao = acao;
  d.BaixadoPode = BaixadoPode;
  d.ComContaReceberPode = ComContaReceberPode;
  d.ComDocumentoFiscalPode = ComDocumentoFiscalPode;
  return d;
}
}  // namespace

bool RemoverItemPedSai(int CodItePedSai, bool BaixadoPode, bool ComContaReceberPode, bool ComDocumentoFiscalPode) {
  tTratarItemPedSai d = DadosRemocaoItensPedido(3, BaixadoPode, ComContaReceberPode, ComDocumentoFiscalPode);
  d.CodItePedSai = CodItePedSai;
  return TratarItemPedSai(d);
}

bool RemoverItensPedSai(int CodPedSai, bool BaixadoPode, bool ComContaReceberPode, bool ComDocumentoFiscalPode) {
  tTratarItemPedSai d = DadosRemocaoItensPedido(5, BaixadoPode, ComContaReceberPode, ComDocumentoFiscalPode);
  d.CodPedSai = CodPedSai;
  return TratarItemPedSai(d);
}

bool InserirItensPedSai(tTratarItemPedSai& Dados) {
  return EmTransacaoItensPedido(FalhaInserirItemPedido, [&] {
    PedidoSaiLido p;
    return (LerPedidoSai(Dados.CodPedSai, p) || RecusarItens(QStringLiteral("Pedido não encontrado"))) &&
           InserirItensPedidoLido(Dados, p);
  });
}

bool ExcluirItemPedSai(int CodItePedSai, bool DevolverEstoque) {
  return EmTransacaoItensPedido(FalhaExcluirItemPedido, [&] {
    tTratarItemPedSai d;
    d.ctiAcao = 3;
    d.CodItePedSai = CodItePedSai;
    PedidoSaiLido p;
    return AcharPedidoDaAcao(d, p) && ExcluirItemPedidoLido(CodItePedSai, p, DevolverEstoque);
  });
}

bool RecalcularTotaisPedSai(int CodPedSai) {
  return EmTransacaoItensPedido(FalhaExcluirItemPedido, [&] {
    RecalcularTotaisPedidoLido(CodPedSai);
    return true;
  });
}
