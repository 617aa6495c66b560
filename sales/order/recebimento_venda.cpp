#include "sales/order/recebimento_venda.h"

#include <QStringList>

#include "business/contas_receber.h"
#include "business/estoque.h"
#include "business/quadro.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"

// Whatever the size of the sale; a failure is rolled back before the
// caller's message is shown.
bool BaixarEstoqueVenda(int codVenda) {
  TransacaoGuarda t;
  if (!BaixarEstoque(true, false, codVenda)) return false;
  t.Confirmar();
  return true;
}

int ReceberVenda(int codVenda) {
  if (!BaixarEstoqueVenda(codVenda)) {
    ExibirMensagem(QStringLiteral("Erro ao baixar estoque"), UltimaMensagemErro, 1, 1);
    return 0;
  }
  QString codigos;
  if (!GerarContaReceber(QString::number(codVenda), QStringLiteral("pedsai"), codigos) || codigos.isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro"), UltimaMensagemErro, 1, 1);
    return 0;
  }
  return codigos.split(u'|').first().toInt();
}
