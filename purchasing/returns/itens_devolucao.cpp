#include "purchasing/returns/itens_devolucao.h"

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

namespace {

QVariant ValorDevCom(const Decimal& d) { return QVariant::fromValue(d); }

// Inside the writing transaction: the return locked, its guards again.
void ExigirDevolucaoLivre(int codDevCom) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(blo, 0), coalesce(codpedsai, 0) from devcom where cod = $1 for update"), {codDevCom});
  if (r.Linhas() == 0) throw RecusaSobBloqueio{QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos")};
  if (const auto g = GuardaDaDevolucao(InteiroEm(r, 0, 0), InteiroEm(r, 0, 1))) throw RecusaSobBloqueio{g->titulo, g->texto};
}

struct LinhaDevCom {
  bool achada = false;
  QString codMer;
  Decimal qua, val;
};

LinhaDevCom LerLinhaDevCom(int codDevCom, int codItem) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codmer::text, coalesce(qua, 0), coalesce(val, 0) from itedevco "
                     "where cod = $1 and coddevcom = $2 for update"),
      {codItem, codDevCom});
  if (r.Linhas() == 0) return {};
  return {true, TextoEm(r, 0, 0), DecimalEm(r, 0, 1), DecimalEm(r, 0, 2)};
}

void MoverValorDevCom(int codDevCom, const Decimal& delta) {
  ExecutarMeu(QStringLiteral("update devcom set valliq = coalesce(valliq, 0) + $2 where cod = $1"),
              {codDevCom, ValorDevCom(delta)});
}

// The stored quantity of a line back into both stocks, then the line deleted.
void DevolverLinhaDevCom(int codItem, const LinhaDevCom& l) {
  if (!BaixarEstoqueItem(l.codMer, false, l.qua, true, true)) RecusarFalhaEstoqueItem();
  ExecutarMeu(QStringLiteral("delete from itedevco where cod = $1"), {codItem});
}

bool MensagemExclusaoDevCom(const std::exception& e) {
  ExibirMensagem(QStringLiteral("Erro Desconhecido"),
                 QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|") + TextoDaFalha(e), 1, 1);
  return false;
}

}  // namespace

std::optional<GuardaDevolucao> GuardaDaDevolucao(int blo, int codPedSai) {
  if (blo == 1)
    return GuardaDevolucao{QStringLiteral("Não pode Alterar"),
                           QStringLiteral("Devolução já bloqueada, clique em Movimento>Desbloquear para liberar")};
  if (codPedSai > 0) return GuardaDevolucao{QStringLiteral("Não pode Alterar"), QStringLiteral("Já possui vínculo com vendas")};
  return std::nullopt;
}

std::optional<GuardaDevolucao> GuardaDevolucaoGravada(int codDevCom) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(blo, 0), coalesce(codpedsai, 0) from devcom where cod = $1"), {codDevCom});
  if (r.Linhas() == 0) return std::nullopt;
  return GuardaDaDevolucao(InteiroEm(r, 0, 0), InteiroEm(r, 0, 1));
}

std::vector<int> InserirItensDevolucao(int codDevCom, const std::vector<ItemDevolucaoCompra>& itens) {
  std::vector<int> novos;
  try {
    TransacaoGuarda transacao;
    ExigirDevolucaoLivre(codDevCom);
    QList<int> produtos;
    for (const ItemDevolucaoCompra& i : itens) produtos << i.CodMer;
    BloquearLinhasEstoque(produtos);
    for (const ItemDevolucaoCompra& i : itens) {
      if (!BaixarEstoqueItem(QString::number(i.CodMer), true, i.Qua, true, true)) RecusarFalhaEstoqueItem();
      const ResultadoPg r = ExecutarMeu(
          QStringLiteral("insert into itedevco (coddevcom, codmer, qua, val) values ($1, $2, $3, $4) returning cod"),
          {codDevCom, i.CodMer, ValorDevCom(i.Qua), ValorDevCom(i.Val)});
      novos.push_back(InteiroEm(r, 0, 0));
      MoverValorDevCom(codDevCom, i.Qua * i.Val);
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

bool ExcluirItemDevolucao(int codDevCom, int codItem) {
  try {
    TransacaoGuarda transacao;
    ExigirDevolucaoLivre(codDevCom);
    const LinhaDevCom l = LerLinhaDevCom(codDevCom, codItem);
    if (!l.achada) throw RecusaSobBloqueio{QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos")};
    MoverValorDevCom(codDevCom, -(l.qua * l.val));
    DevolverLinhaDevCom(codItem, l);
    transacao.Confirmar();
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    return MensagemExclusaoDevCom(e);
  }
  return true;
}

bool ExcluirDevolucao(int codDevCom, const std::vector<int>& codItens) {
  try {
    TransacaoGuarda transacao;
    ExigirDevolucaoLivre(codDevCom);
    BloquearEstoqueDasLinhas(QStringLiteral("itedevco"), QStringLiteral("coddevcom"), codDevCom, codItens);
    for (int cod : codItens) {
      const LinhaDevCom l = LerLinhaDevCom(codDevCom, cod);
      if (!l.achada) throw RecusaSobBloqueio{QStringLiteral("Erro ao Excluir"), QStringLiteral("Item não encontrado")};
      DevolverLinhaDevCom(cod, l);
    }
    if (ExecutarMeu(QStringLiteral("select 1 from itedevco where coddevcom = $1 limit 1"), {codDevCom}).Linhas())
      throw RecusaSobBloqueio{QStringLiteral("Erro ao Excluir"), QStringLiteral("Item não encontrado")};
    ExecutarMeu(QStringLiteral("delete from devcom where cod = $1"), {codDevCom});
    transacao.Confirmar();
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    return MensagemExclusaoDevCom(e);
  }
  return true;
}

void DesbloquearDevolucao(int codDevCom) {
  ExecutarMeu(QStringLiteral("update devcom set blo = 0 where cod = $1"), {codDevCom});
}
