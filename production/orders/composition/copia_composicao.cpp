#include "production/orders/composition/copia_composicao.h"

#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"

namespace composicao {

const QString NaoPodeImportar = QStringLiteral("Não pode importar!");

namespace {
// The table's columns but the key and the owner, quoted by the server; the
// owner comes first in the copy so it can take the destination product.
QString ColunasCopiadas(const QString& tabela, const QString& dono) {
  return TextoEm(ExecutarMeu(QStringLiteral("select string_agg(quote_ident(column_name), ',' order by ordinal_position)"
                                            " from information_schema.columns where table_schema = current_schema()"
                                            " and table_name = $1 and column_name not in ('cod', $2)"),
                             {tabela, dono}),
                 0, 0);
}

// The first variant of the reference with rows in the table.
int PrimeiraVarianteCom(const QString& referencia, const QString& tabela, const QString& dono) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select m.cod from mercador m where m.codbar = $1 and exists"
                                                   " (select 1 from ") + tabela + QStringLiteral(" c where c.") +
                                        dono + QStringLiteral(" = m.cod) order by m.cod limit 1"),
                                    {referencia.trimmed()});
  return r.Linhas() ? InteiroEm(r, 0, 0) : 0;
}
}  // namespace

std::optional<Recusa> CopiarComposicao(int produto, const QString& referencia) {
  const int origem = PrimeiraVarianteCom(referencia, QStringLiteral("commer"), QStringLiteral("codmermas"));
  if (!origem)
    return Recusa{NaoPodeImportar, QStringLiteral("A referência que você selecionou não possui composição."), 1, Campo::Nenhum};
  const QString colunas = ColunasCopiadas(QStringLiteral("commer"), QStringLiteral("codmermas"));
  TransacaoGuarda t;
  // One statement per line, in the source's order, so that a product's lines
  // keep the order they were entered in.
  const ResultadoPg linhas = ExecutarMeu(QStringLiteral("select cod from commer where codmermas = $1 order by cod"), {origem});
  for (int i = 0; i < linhas.Linhas(); ++i)
    ExecutarMeu(QStringLiteral("insert into commer (codmermas,") + colunas + QStringLiteral(") select $1,") + colunas +
                    QStringLiteral(" from commer where cod = $2"),
                {produto, InteiroEm(linhas, i, 0)});
  t.Confirmar();
  return std::nullopt;
}

std::optional<Recusa> CopiarOperacoes(int produto, const QString& referencia) {
  const int origem = PrimeiraVarianteCom(referencia, QStringLiteral("opeprome"), QStringLiteral("codmerpro"));
  if (!origem)
    return Recusa{QStringLiteral("Não pode importar"), QStringLiteral("O produto escolhido não possui operações."), 1, Campo::Nenhum};
  const QString colunas = ColunasCopiadas(QStringLiteral("opeprome"), QStringLiteral("codmerpro"));
  TransacaoGuarda t;
  // The product row locked: an operation added meanwhile elsewhere is seen.
  ExecutarMeu(QStringLiteral("select cod from mercador where cod = $1 for update"), {produto});
  const ResultadoPg ops =
      ExecutarMeu(QStringLiteral("select cod, codopepro from opeprome where codmerpro = $1 order by cod"), {origem});
  for (int i = 0; i < ops.Linhas(); ++i) {
    const int fonte = InteiroEm(ops, i, 0);
    const ResultadoPg destino = ExecutarMeu(
        QStringLiteral("select cod from opeprome where codmerpro = $1 and coalesce(codopepro, 0) = $2"
                       " order by cod limit 1"),
        {produto, InteiroEm(ops, i, 1)});
    if (destino.Linhas())
      ExecutarMeu(QStringLiteral("update opeprome set (") + colunas + QStringLiteral(") = (select ") + colunas +
                      QStringLiteral(" from opeprome where cod = $2) where cod = $1"),
                  {InteiroEm(destino, 0, 0), fonte});
    else
      ExecutarMeu(QStringLiteral("insert into opeprome (codmerpro,") + colunas + QStringLiteral(") select $1,") +
                      colunas + QStringLiteral(" from opeprome where cod = $2"),
                  {produto, fonte});
  }
  t.Confirmar();
  return std::nullopt;
}

}  // namespace composicao
