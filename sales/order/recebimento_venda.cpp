#include "sales/order/recebimento_venda.h"

#include <QStringList>

#include "business/contas_receber.h"
#include "business/estoque.h"
#include "business/gbd.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"

namespace {

const QString kTituloFalhaEstoqueVenda = QStringLiteral("Erro ao baixar estoque");
const QString kTituloFalhaReceberVenda = QStringLiteral("Erro");

int PrimeiroReceberVenda(const QString& codigos) { return codigos.split(u'|').first().toInt(); }

// The sale's receivable (the one it already has, or a new one): its first
// code, or 0 with the failure's title.
int GerarReceberDaVenda(int codVenda, QString& titulo) {
  QString codigos;
  if (!GerarContaReceber(QString::number(codVenda), QStringLiteral("pedsai"), codigos) || codigos.isEmpty()) {
    titulo = kTituloFalhaReceberVenda;
    return 0;
  }
  return PrimeiroReceberVenda(codigos);
}

// The plan the receivable is made from against what the sale is worth now
// (its net value and taxes, as a sale without a plan is received): a plan
// short of it (written before an item was entered elsewhere) is refused,
// not turned into a receivable for less than the sale.  A plan above it is
// let through: a condition's interest goes into the plan, not into the
// sale's net value.  A sale that already has its receivable gets that one
// back and is not checked.
bool PlanoConfereComVenda(int codVenda, QString& titulo) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(p.conrec, 0), coalesce(p.valliq, 0) + coalesce(p.valimp, 0), "
                     "(select count(*) from parped where codped = p.cod and tip = 'V'), "
                     "(select coalesce(sum(val), 0) from parped where codped = p.cod and tip = 'V') "
                     "from pedsai p where p.cod = $1"),
      {codVenda});
  if (r.Linhas() == 0 || InteiroEm(r, 0, 0) == 1 || InteiroEm(r, 0, 2) == 0) return true;
  if (DecimalEm(r, 0, 1) - DecimalEm(r, 0, 3) <= Decimal::DeBruto(100)) return true;
  titulo = QStringLiteral("Não pode confirmar");
  UltimaMensagemErro = QStringLiteral("Total das parcelas diferente do total da venda");
  return false;
}

// Through the database manager the posting runs on the manager's own
// connection: it cannot join this one's transaction (and would wait on its
// lock of the sale), so it goes first, as the manager answers it.
int ReceberVendaPeloGerenciador(int codVenda, QString& titulo) {
  if (!PlanoConfereComVenda(codVenda, titulo)) return 0;
  if (!BaixarEstoque(true, false, codVenda)) {
    titulo = kTituloFalhaEstoqueVenda;
    return 0;
  }
  return GerarReceberDaVenda(codVenda, titulo);
}

// The sale locked first: whatever was decided about it before (the form's
// row, a receipt begun elsewhere) is read again here.  A sale already
// posted is not posted again; one that already has its receivable gets
// that one back from GerarContaReceber, which adds nothing.
int ReceberVendaNaTransacao(int codVenda, QString& titulo) {
  TransacaoGuarda t;
  const ResultadoPg venda =
      ExecutarMeu(QStringLiteral("select coalesce(bai, 0) from pedsai where cod = $1 for update"), {codVenda});
  const bool baixada = venda.Linhas() > 0 && InteiroEm(venda, 0, 0) == 1;
  if (!PlanoConfereComVenda(codVenda, titulo)) return 0;
  if (!baixada && !BaixarEstoque(true, false, codVenda)) {
    titulo = kTituloFalhaEstoqueVenda;
    return 0;
  }
  const int receber = GerarReceberDaVenda(codVenda, titulo);
  if (receber) t.Confirmar();
  return receber;
}

}  // namespace

bool BaixarEstoqueVenda(int codVenda) {
  TransacaoGuarda t;
  if (!BaixarEstoque(true, false, codVenda)) return false;
  t.Confirmar();
  return true;
}

int ReceberVendaSemMensagem(int codVenda, QString& titulo) {
  titulo.clear();
  if (UsarGBD) return ReceberVendaPeloGerenciador(codVenda, titulo);
  try {
    return ReceberVendaNaTransacao(codVenda, titulo);
  } catch (const std::exception& e) {
    // Rolled back whole by the guard: neither the posting nor the receivable stays.
    UltimaMensagemErro = TextoDaFalha(e);
    titulo = kTituloFalhaReceberVenda;
    return 0;
  }
}

int ReceberVenda(int codVenda) {
  QString titulo;
  const int codigo = ReceberVendaSemMensagem(codVenda, titulo);
  // Told only now: the transaction is closed before any dialog waits.
  if (codigo == 0 && !titulo.isEmpty()) ExibirMensagem(titulo, UltimaMensagemErro, 1, 1);
  return codigo;
}
