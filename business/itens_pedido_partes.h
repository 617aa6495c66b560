#pragma once
// The steps of the sales-order item processing, private to it: they run
// inside a transaction someone else opened and leave the refusals to the
// caller.
#include <QList>
#include <QString>
#include <exception>

#include "business/conflito_estacoes.h"
#include "business/quadro.h"
#include "foundation/decimal.h"
#include "foundation/geral/transacao.h"

struct tTratarItemPedSai;

struct PedidoSaiLido {
  int cod = 0, bai = 0, codCom = 0, conRec = 0;
  QString codCfo;
  Decimal valBru, valLiq;
};

// The first words of a failure, by what was being done to the items.
inline const QString FalhaInserirItemPedido = QStringLiteral("Não foi possível inserir.||Mensagem:|");
inline const QString FalhaExcluirItemPedido = QStringLiteral("Não pode excluir item.||Mensagem:|");

// False when the order does not exist.
bool LerPedidoSai(int cod, PedidoSaiLido& pedido);

// False with UltimaMensagemErro set; database failures of their own writes
// become the step's message, others (and a conflict between workstations)
// raise.
bool InserirItensPedidoLido(tTratarItemPedSai& dados, const PedidoSaiLido& pedido);
bool ExcluirItemPedidoLido(int codItem, const PedidoSaiLido& pedido, bool devolverEstoque = true);
// The stock rows of the items' products (when their stock comes back) and,
// with automatic returns, of their returns, taken in product order.
void BloquearEstoqueItensSai(const QList<int>& itens, bool devolverEstoque = true);
void RecalcularTotaisPedidoLido(int codPed);
// Deletes the item's tax rows; the value they added to the order's taxes.
Decimal ApagarImpostosItemSai(int codItem);

// Runs passo in one transaction (its own, or joining the caller's under a
// savepoint); a failure it did not report itself becomes falha + its text
// in UltimaMensagemErro.  False: nothing of passo is kept.  A transaction
// of its own that the server aborted for a conflict between workstations
// runs once more; inside the caller's the conflict is raised on to the
// caller, whose whole transaction the server aborted and is the caller's to
// run again.
template <typename Passo>
bool EmTransacaoItensPedido(const QString& falha, Passo passo) {
  for (int tentativa = 1;; ++tentativa) {
    bool propria = false;
    try {
      TransacaoProcedimento transacao;
      propria = transacao.Propria();
      if (!passo()) return false;
      transacao.Confirmar();
      return true;
    } catch (const std::exception& e) {
      if (ConflitoEntreEstacoes(e) && !propria) throw;
      if (ConflitoEntreEstacoes(e) && tentativa == 1) continue;
      UltimaMensagemErro = falha + TextoDaFalha(e);
      return false;
    }
  }
}
