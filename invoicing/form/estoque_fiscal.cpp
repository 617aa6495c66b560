#include "invoicing/form/estoque_fiscal.h"

#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "business/quadro.h"

bool MovimentaEstoqueFiscal(const QString& cfoItem, const QString& cfopNota) {
  const QString cfo = cfoItem.trimmed().isEmpty() ? cfopNota.trimmed() : cfoItem.trimmed();
  if (cfo.isEmpty()) return false;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(tipmovfis, 0) from cfo where trim(cfo) = $1"), {cfo});
  return r.Linhas() > 0 && InteiroEm(r, 0, 0) != 0;
}

namespace {
void AtualizarEstoqueFiscal(int codMer, const QString& quantidade, bool saida) {
  ExecutarMeu(QStringLiteral("update mercador set estfis = coalesce(estfis, 0) %1 $2::numeric where cod = $1")
                  .arg(saida ? QStringLiteral("-") : QStringLiteral("+")),
              {codMer, quantidade.trimmed().isEmpty() ? QStringLiteral("0") : quantidade.trimmed()});
}
}  // namespace

void MoverEstoqueFiscal(int codMer, const QString& quantidade, bool saida) {
  if (!ExisteColuna(QStringLiteral("mercador"), QStringLiteral("estfis"))) return;
  AtualizarEstoqueFiscal(codMer, quantidade, saida);
}

bool EstoqueProdutoConhecido(int codMer, const Decimal& Qua, bool Saida) {
  try {
    TransacaoProcedimento ponto;
    AtualizarEstoqueFiscal(codMer, Qua.TextoSimples(), Saida);
    ponto.Confirmar();
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro Desconhecido"),
                   QStringLiteral("Não pode baixar Estoque.||Mensagem:|") + TextoDaFalha(e), 1, 1);
    return false;
  }
  return true;
}

bool Estoque(const QString& CodMer, const Decimal& Qua, bool Saida) {
  if (!ExisteColuna(QStringLiteral("mercador"), QStringLiteral("estfis"))) return true;
  const int cod = ConverterInteiro(CodMer);
  if (ExecutarMeu(QStringLiteral("select 1 from mercador where cod = $1"), {cod}).Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Erro ao baixar Estoque"), QStringLiteral("Mercadoria não Encontrada"), 1, 1);
    return false;
  }
  return EstoqueProdutoConhecido(cod, Qua, Saida);
}
