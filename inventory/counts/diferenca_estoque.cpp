#include "inventory/counts/diferenca_estoque.h"

#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

const QString TextoDiferencaDoBalanco =
    QStringLiteral("Diferença de Estoque criada ao Concluir Balanço não pode ser alterada.");

namespace {

// A refusal decided inside the transaction, told after it closed.
struct FalhaDiferenca {
  QString titulo, texto;
};

// The header's direction under its row lock; raises the count documents'
// refusal (and a missing header's).
QString DirecaoSobBloqueio(int codDifEst) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(entsai, ''), coalesce(oribal, 0) from difest where cod = $1 for update"),
      {codDifEst});
  if (r.Linhas() == 0) throw FalhaDiferenca{QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos")};
  if (InteiroEm(r, 0, 1) == 1) throw FalhaDiferenca{QStringLiteral("Não pode excluir"), TextoDiferencaDoBalanco};
  return TextoEm(r, 0, 0);
}

// Gives one item's stock back and deletes it; raises on failure.
void DesfazerItem(const QString& entSai, int codItem, const FalhaDiferenca& faltando) {
  const ResultadoPg i =
      ExecutarMeu(QStringLiteral("select codmer, coalesce(qua, 0) from itedifes where cod = $1"), {codItem});
  if (i.Linhas() == 0) throw faltando;
  if (!BaixarEstoqueItem(TextoEm(i, 0, 0), entSai == QLatin1String("E"), DecimalEm(i, 0, 1), true, true))
    throw FalhaDiferenca{TituloFalhaEstoqueItem, UltimaMensagemErro};
  ExecutarMeu(QStringLiteral("delete from itedifes where cod = $1"), {codItem});
}

bool AvisarFalhaDiferenca(const FalhaDiferenca& f) {
  ExibirMensagem(f.titulo, f.texto, 1, 1);
  return false;
}

}  // namespace

int CriarDiferencaEstoque(const QString& entSai) {
  return InteiroEm(ExecutarMeu(QStringLiteral("insert into difest (dat, entsai, codcat) values ($1, $2, $3) "
                                              "returning cod"),
                               {Relogio::Hoje(), entSai, CategoriaAtual != 0 ? QVariant(CategoriaAtual) : QVariant()}),
                   0, 0);
}

bool DiferencaDoBalanco(int codDifEst) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(oribal, 0) from difest where cod = $1"), {codDifEst});
  return r.Linhas() > 0 && InteiroEm(r, 0, 0) == 1;
}

bool ExcluirItemDiferenca(int codDifEst, int codItem) {
  try {
    TransacaoGuarda t;
    DesfazerItem(DirecaoSobBloqueio(codDifEst), codItem,
                 {QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos")});
    t.Confirmar();
    return true;
  } catch (const FalhaDiferenca& f) {
    return AvisarFalhaDiferenca(f);
  } catch (const std::exception& e) {
    return AvisarFalhaDiferenca({QStringLiteral("Erro Desconhecido"),
                   QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|") + TextoDaFalha(e)});
  }
}

bool ExcluirDiferencaEstoque(int codDifEst) {
  try {
    TransacaoGuarda t;
    const QString entSai = DirecaoSobBloqueio(codDifEst);
    const ResultadoPg itens =
        ExecutarMeu(QStringLiteral("select cod from itedifes where coddifest = $1 order by cod"), {codDifEst});
    BloquearEstoqueDoDocumento(QStringLiteral("itedifes"), QStringLiteral("coddifest"), codDifEst);
    for (int l = 0; l < itens.Linhas(); ++l)
      DesfazerItem(entSai, InteiroEm(itens, l, 0), {QStringLiteral("Erro ao Excluir"), QStringLiteral("Item não encontrado")});
    ExecutarMeu(QStringLiteral("delete from difest where cod = $1"), {codDifEst});
    t.Confirmar();
    return true;
  } catch (const FalhaDiferenca& f) {
    return AvisarFalhaDiferenca(f);
  } catch (const std::exception& e) {
    return AvisarFalhaDiferenca({QStringLiteral("Não pode baixar Estoque"), TextoDaFalha(e)});
  }
}
