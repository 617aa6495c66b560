#include "sales/documents/troca_devolucao.h"

#include <QVariant>

#include "business/bloqueio_parcelas.h"
#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"

namespace {

QVariant ValorTrocaDev(const Decimal& d) { return QVariant::fromValue(d); }

struct LinhaTrocaDev {
  bool achada = false;
  QString codMer;
  Decimal qua, val;
};

// bloquear: the line locked, read inside the writing transaction.
LinhaTrocaDev LerLinhaTrocaDev(int codTroca, int codItem, bool bloquear = false) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codmer::text, coalesce(qua, 0), coalesce(val, 0) from itetrode where cod = $1 and codtrodev = $2") +
          (bloquear ? QStringLiteral(" for update") : QString()),
      {codItem, codTroca});
  if (r.Linhas() == 0) return {};
  return {true, TextoEm(r, 0, 0), DecimalEm(r, 0, 1), DecimalEm(r, 0, 2)};
}

void MoverValorTrocaDev(int codTroca, const Decimal& delta) {
  ExecutarMeu(QStringLiteral("update trodev set valliq = coalesce(valliq, 0) + $2 where cod = $1"),
              {codTroca, ValorTrocaDev(delta)});
}

// The stored quantity of a line out of both stocks, then the line deleted.
void TirarLinhaTrocaDev(int codItem, const LinhaTrocaDev& l) {
  if (!BaixarEstoqueItem(l.codMer, true, l.qua, true, true)) RecusarFalhaEstoqueItem();
  ExecutarMeu(QStringLiteral("delete from itetrode where cod = $1"), {codItem});
}

// The document locked before its items and their stock (the order every
// writer of an exchange takes): one linked to a sale meanwhile refuses, as
// the form does on the row it read.
void BloquearTrocaLivre(int codTroca) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(codpedsai, 0) from trodev where cod = $1 for update"), {codTroca});
  if (r.Linhas() == 0) throw RecusaSobBloqueio{QStringLiteral("Erro ao Excluir"), QStringLiteral("Item não encontrado")};
  if (InteiroEm(r, 0, 0) > 0)
    throw RecusaSobBloqueio{QStringLiteral("Não pode Alterar"), QStringLiteral("Já possui vínculo com vendas")};
}

void MensagemExclusaoTrocaDev(const std::exception& e) {
  ExibirMensagem(QStringLiteral("Erro Desconhecido"),
                 QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|") + TextoDaFalha(e), 1, 1);
}

}  // namespace

bool TrocaDevolucaoVinculada(int codTroca) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(codpedsai, 0) from trodev where cod = $1"), {codTroca});
  return r.Linhas() && InteiroEm(r, 0, 0) > 0;
}

std::vector<int> InserirItensTrocaDevolucao(int codTroca, const std::vector<ItemTrocaDevolucao>& itens) {
  std::vector<int> novos;
  try {
    TransacaoGuarda transacao;
    // Read free by the form before the item dialog: linked to a sale at
    // another workstation since, it takes no more items.
    BloquearTrocaLivre(codTroca);
    QList<int> produtos;
    for (const ItemTrocaDevolucao& i : itens) produtos << i.CodMer;
    BloquearLinhasEstoque(produtos);
    for (const ItemTrocaDevolucao& i : itens) {
      if (!BaixarEstoqueItem(QString::number(i.CodMer), false, i.Qua, true, true)) RecusarFalhaEstoqueItem();
      const ResultadoPg r = ExecutarMeu(
          QStringLiteral("insert into itetrode (codtrodev, codmer, qua, val, valcus) values ($1, $2, $3, $4, $5) "
                         "returning cod"),
          {codTroca, i.CodMer, ValorTrocaDev(i.Qua), ValorTrocaDev(i.Val), ValorTrocaDev(i.ValCus)});
      novos.push_back(InteiroEm(r, 0, 0));
      MoverValorTrocaDev(codTroca, i.Qua * i.Val);
    }
    transacao.Confirmar();
  } catch (const RecusaSobBloqueio& r) {
    MostrarRecusaSobBloqueio(r);
    return {};
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"),
                   QStringLiteral("Não foi possível inserir.||Mensagem:|") + TextoDaFalha(e), 1, 1);
    return {};
  }
  return novos;
}

bool ExcluirItemTrocaDevolucao(int codTroca, int codItem) {
  const LinhaTrocaDev l = LerLinhaTrocaDev(codTroca, codItem);
  if (!l.achada) {
    ExibirMensagem(QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos"), 1, 1);
    return false;
  }
  const MotivoLogAntecipado motivo(QStringLiteral("IteTroDe"), QStringLiteral("Exclusão"));
  try {
    TransacaoGuarda transacao;
    // Decided again on the rows as they are now: an item another
    // workstation deleted meanwhile is not taken out of stock twice.
    BloquearTrocaLivre(codTroca);
    const LinhaTrocaDev agora = LerLinhaTrocaDev(codTroca, codItem, true);
    if (!agora.achada) throw RecusaSobBloqueio{QStringLiteral("Erro ao Excluir"), QStringLiteral("Item não encontrado")};
    MoverValorTrocaDev(codTroca, -(agora.qua * agora.val));
    RegistrarLogOperacao(QStringLiteral("IteTroDe"), QString::number(codItem), QStringLiteral("Exclusão"), {}, {}, {});
    TirarLinhaTrocaDev(codItem, agora);
    transacao.Confirmar();
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    MensagemExclusaoTrocaDev(e);
    return false;
  }
  return true;
}

bool ExcluirTrocaDevolucao(int codTroca, const std::vector<int>& codItens) {
  try {
    TransacaoGuarda transacao;
    BloquearTrocaLivre(codTroca);
    BloquearEstoqueDasLinhas(QStringLiteral("itetrode"), QStringLiteral("codtrodev"), codTroca, codItens);
    for (int cod : codItens) {
      const LinhaTrocaDev l = LerLinhaTrocaDev(codTroca, cod, true);
      // Told once the transaction has rolled back.
      if (!l.achada) throw RecusaSobBloqueio{QStringLiteral("Erro ao Excluir"), QStringLiteral("Item não encontrado")};
      TirarLinhaTrocaDev(cod, l);
    }
    ExecutarMeu(QStringLiteral("delete from trodev where cod = $1"), {codTroca});
    transacao.Confirmar();
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    MensagemExclusaoTrocaDev(e);
    return false;
  }
  return true;
}
