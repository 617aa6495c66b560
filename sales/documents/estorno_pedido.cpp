#include "sales/documents/estorno_pedido.h"

#include <QString>
#include <QVariant>

#include "business/estorno_recebimento.h"
#include "business/quadro.h"
#include "business/registro_receber.h"
#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"

namespace {

long long GrupoReceberPedido(int codPed) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(codpedrec, 0) from ped where cod = $1"), {codPed});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0).toLongLong() : 0;
}

bool ReceberExisteEstornoPedido(int cod) {
  return ExecutarMeu(QStringLiteral("select 1 from receber where cod = $1"), {cod}).Linhas() > 0;
}

// One receivable of the group: receipts reversed, unlinked, deleted.
void EstornarReceberDoPedido(int cod, RegistroReceber& registro) {
  registro.Posicionar(cod);
  if (registro.ReceberAtual() != cod) throw tMeuErro(QStringLiteral("Conta a receber não encontrada: ") + QString::number(cod));
  for (const long long parcela : registro.Parcelas())
    if (!EstornarRecebimento(parcela, true))
      throw tMeuErro(QStringLiteral("Essa conta é um adiantamento e o valor adiantado ja foi utilizado ou a conta ainda "
                                    "não foi recebida."));
  ExecutarMeu(QStringLiteral("update receber set codpedsairec = 0 where cod = $1"), {cod});
  registro.Excluir();
  if (ReceberExisteEstornoPedido(cod))
    throw tMeuErro(QStringLiteral("A conta a receber ") + QString::number(cod) + QStringLiteral(" não foi excluída."));
}

}  // namespace

bool EstornarFinanceiroPedido(int codPed, RegistroReceber& registro) {
  UltimaMensagemErro.clear();
  try {
    TransacaoProcedimento t;
    // Without its group code the order's receivables cannot be told apart
    // from a sale's of the same code: nothing is touched.
    const long long grupo = GrupoReceberPedido(codPed);
    if (grupo == 0) throw tMeuErro(QStringLiteral("O pedido não tem o código do seu financeiro."));
    registro.DefinirPedido(true);
    const ResultadoPg r =
        ExecutarMeu(QStringLiteral("select cod from receber where codpedsairec = $1 and cod <> 0 order by cod"), {grupo});
    for (int i = 0; i < r.Linhas(); ++i) EstornarReceberDoPedido(InteiroEm(r, i, 0), registro);
    ExecutarMeu(QStringLiteral("update ped set conrec = 0, codpedrec = 0 where codpedrec = $1"), {grupo});
    t.Confirmar();
    return true;
  } catch (const std::exception& e) {
    UltimaMensagemErro = TextoDaFalha(e);
    ExibirMensagem(QStringLiteral("Erro ao Estornar o financeiro do pedido."), UltimaMensagemErro, 1, 1);
    return false;
  }
}
