#include "sales/documents/disque_venda.h"

#include "business/bloqueio_parcelas.h"
#include "business/conflito_estacoes.h"
#include "business/contas_receber.h"
#include "business/estoque.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {

const Decimal CentavoDisque = Decimal::DeBruto(100);

long long AbrirVendaDisque(int cliente, int venda) {
  if (venda > 0) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from pedsai where cod = $1 for update"), {venda});
    if (r.Linhas() == 0)
      throw RecusaSobBloqueio{QStringLiteral("Erro ao lançar itens"), QStringLiteral("Venda atual nao encontrada")};
    ExecutarMeu(QStringLiteral("update pedsai set codcli = $2, dat = $3, vencon = 1, conrec = 0, bai = 1 where cod = $1"),
                {venda, cliente, Relogio::Hoje()});
    return venda;
  }
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into pedsai (codcli, dat, vencon, conrec, bai, valbru, valliq) "
                     "values ($1, $2, 1, 0, 1, 0, 0) returning cod"),
      {cliente, Relogio::Hoje()});
  return TextoEm(r, 0, 0).toLongLong();
}

void LancarItemDisque(long long venda, const NovoItemDisque& item) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into itepedsa (codped, codmer, quaven, valven) values ($1, $2, $3, $4) returning cod"),
      {venda, item.cod, QVariant::fromValue(item.qua), QVariant::fromValue(item.val)});
  ExecutarMeu(QStringLiteral("update pedsai set valbru = coalesce(valbru, 0) + $2, valliq = coalesce(valliq, 0) + $2 "
                             "where cod = $1"),
              {venda, QVariant::fromValue(item.Total())});
  if (!BaixarEstoqueItem(QString::number(item.cod), true, item.qua, true, true))
    throw RecusaSobBloqueio{QStringLiteral("Erro ao inserir item"), QStringLiteral("Erro ao baixar o estoque")};
  if (!GerarDevolucaoAutomatica(item.cod, InteiroEm(r, 0, 0), item.qua))
    throw RecusaSobBloqueio{QStringLiteral("Erro ao inserir item"), UltimaMensagemErro};
}

// The stock rows of the items' products and of their automatic returns,
// taken in product order.
void BloquearEstoqueDisque(const std::vector<NovoItemDisque>& itens) {
  QList<int> produtos;
  for (const NovoItemDisque& item : itens) produtos << item.cod;
  BloquearEstoqueComDevolucoes(produtos);
}

}  // namespace

void AcrescentarNovoItem(std::vector<NovoItemDisque>& itens, const NovoItemDisque& item) {
  for (NovoItemDisque& i : itens) {
    const Decimal diferenca = i.val - item.val;
    if (i.cod == item.cod && diferenca <= CentavoDisque && -diferenca <= CentavoDisque) {
      i.qua += item.qua;
      return;
    }
  }
  itens.push_back(item);
}

namespace {
// The stock posting in one transaction; with cupom, the sale locked first
// and its coupon mark read on the locked row: a coupon made meanwhile at
// another workstation refuses before anything moves.  Every failure is told
// after the rollback.
bool PostarEstoqueDisqueTransacao(int venda, bool cupom) {
  QString titulo = QStringLiteral("Erro ao baixar estoque"), falha;
  try {
    TransacaoGuarda transacao;
    if (cupom) {
      const ResultadoPg r =
          ExecutarMeu(QStringLiteral("select coalesce(notfisimp, 0) from pedsai where cod = $1 for update"), {venda});
      if (r.Linhas() == 0)
        throw RecusaSobBloqueio{QStringLiteral("Erro ao gerar cupom"), QStringLiteral("Venda não encontrada")};
      if (InteiroEm(r, 0, 0) == 1)
        throw RecusaSobBloqueio{QStringLiteral("Erro ao gerar cupom"), QStringLiteral("Cupom já gerado para essa venda")};
    }
    if (BaixarEstoque(true, false, venda)) {
      transacao.Confirmar();
      return true;
    }
    falha = UltimaMensagemErro;
  } catch (const RecusaSobBloqueio& r) {
    titulo = r.titulo, falha = r.texto;
  } catch (const std::exception& e) {
    falha = TextoDaFalha(e);
  }
  ExibirMensagem(titulo, falha, 1, 1);
  return false;
}
}  // namespace

bool PostarEstoqueDisque(int venda) { return PostarEstoqueDisqueTransacao(venda, false); }

bool LancarDisqueVenda(int cliente, int venda, const std::vector<NovoItemDisque>& itens) {
  try {
    TransacaoGuarda transacao;
    const long long codigo = AbrirVendaDisque(cliente, venda);
    BloquearEstoqueDisque(itens);
    for (const NovoItemDisque& item : itens) LancarItemDisque(codigo, item);
    transacao.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    // Told once the rollback has released the sale.
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro ao lançar itens"), QStringLiteral("Erro:|") + TextoDaFalha(e), 1, 1);
    return false;
  }
}

QString ReceberDisqueVenda(int venda) {
  if (!PostarEstoqueDisque(venda)) return {};
  QString receber;
  if (!GerarContaReceber(QString::number(venda), QStringLiteral("pedsai"), receber) || receber.isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro"), UltimaMensagemErro, 1, 1);
    return {};
  }
  return receber.section(u'|', 0, 0);
}

bool PrepararCupomDisque(int venda) { return PostarEstoqueDisqueTransacao(venda, true); }
