#include "masterdata/products/compra_rapida.h"

#include <QVariant>

#include "business/bloqueio_parcelas.h"
#include "business/estoque.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"

namespace {
// The purchase of that date, supplier and order number; made when missing.
int CabecalhoCompraRapida(const CompraRapida& c) {
  const QVariantList chave{c.data, c.codFor, c.numPed};
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from pedent where dat = $1 and codfor = $2 and trim(numped) = trim($3) order by cod limit 1"),
      chave);
  if (r.Linhas() > 0) return InteiroEm(r, 0, 0);
  return InteiroEm(ExecutarMeu(QStringLiteral("insert into pedent (dat, codfor, numped) values ($1, $2, $3) returning cod"),
                               chave),
                   0, 0);
}
}  // namespace

bool InserirCompraRapida(const CompraRapida& c) {
  try {
    TransacaoGuarda guarda;
    if (!BaixarEstoqueItem(QString::number(c.codMer), false, c.qua, true, false)) RecusarFalhaEstoqueItem();
    const int cabecalho = CabecalhoCompraRapida(c);
    ExecutarMeu(QStringLiteral("insert into itepeden (codmer, codped, qua, val) values ($1, $2, $3, $4)"),
                {c.codMer, cabecalho, QVariant::fromValue(c.qua), QVariant::fromValue(c.val)});
    ExecutarMeu(QStringLiteral("update pedent set valbru = coalesce(valbru, 0) + $2 where cod = $1"),
                {cabecalho, QVariant::fromValue(c.qua * c.val)});
    guarda.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    // Told once the rollback has closed the transaction.
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"),
                   QStringLiteral("Não foi possível inserir.||Mensagem:|") + TextoDaFalha(e), 1, 1);
    return false;
  }
}
