#include "sales/documents/copia_consignado.h"

#include <QVariant>

#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/transacao.h"
#include "sales/documents/motor_consignado.h"

namespace {

// A refused line or a failed stock move: its text ends the copy.
struct RecusaCopiaConsignado {
  QString texto;
};

// One line of the copied movement into the new one, with its stock.
void CopiarLinhaConsignado(const CopiaMovimentoConsignado& c, MotorConsignado& m, int codNovo, int codLinha) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codmer, coalesce(qua, 0)::text, coalesce(val, 0)::text, obs from itevenco "
                     "where cod = $1 and codvencon = $2"),
      {codLinha, c.CodOrigem});
  if (r.Linhas() == 0) throw RecusaCopiaConsignado{QStringLiteral("Item não encontrado")};
  const int codMer = InteiroEm(r, 0, 0);
  const Decimal qua = Decimal::LerSimples(r.Texto(0, 1)).value_or(Decimal());
  const Decimal val = Decimal::LerSimples(r.Texto(0, 2)).value_or(Decimal());
  const QString empresa = c.Novo.CodCat > 0 ? QString::number(c.Novo.CodCat) : QString();
  const QString erro = ValidarItemDevolucaoTotal(m, c.Regra, c.Novo.CodCli, empresa, codMer, qua, val);
  if (!erro.isEmpty()) throw RecusaCopiaConsignado{erro};
  ExecutarMeu(QStringLiteral("insert into itevenco (codvencon, codmer, qua, val, obs) values ($1, $2, $3, $4, $5)"),
              {codNovo, codMer, r.Texto(0, 1), r.Texto(0, 2), r.Nulo(0, 3) ? QVariant() : QVariant(r.Texto(0, 3))});
  // A copy as exit takes the pieces out again; a return brings them in.
  if (!BaixarEstoqueItem(QString::number(codMer), c.Novo.EntSai.left(1) == QLatin1String("S"), qua, true, true))
    throw RecusaCopiaConsignado{QStringLiteral("Ocorreu um erro ao tentar baixar o estoque.")};
}

// The stock rows of the copied lines' products, taken in product order.
void BloquearEstoqueCopiaConsignado(const CopiaMovimentoConsignado& c) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(codmer, 0) from itevenco where codvencon = $1 and cod = any($2::integer[])"),
      {c.CodOrigem, VetorPg(QList<int>(c.Linhas.begin(), c.Linhas.end()))});
  QList<int> produtos;
  for (int l = 0; l < r.Linhas(); ++l) produtos << InteiroEm(r, l, 0);
  BloquearLinhasEstoque(produtos);
}

}  // namespace

ResultadoCopiaConsignado GerarCopiaConsignado(const CopiaMovimentoConsignado& c, MotorConsignado& m) {
  try {
    TransacaoGuarda transacao;
    // The party's movements before the stock rows, as every line insert
    // takes them: a return of the same pieces written meanwhile is counted.
    BloquearMovimentosDaParte(c.CodOrigem);
    BloquearEstoqueCopiaConsignado(c);
    const int novo = InserirMovimentoConsignado(c.Novo);
    for (int linha : c.Linhas) CopiarLinhaConsignado(c, m, novo, linha);
    transacao.Confirmar();
    return {novo, QString()};
  } catch (const RecusaCopiaConsignado& r) {
    return {0, r.texto};
  } catch (const std::exception& e) {
    return {0, TextoDaFalha(e)};
  }
}
