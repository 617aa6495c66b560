#include "invoicing/form/produtos_itens_nota.h"

#include "business/sql_meu.h"
#include "foundation/geral/banco.h"

std::map<int, ProdutoItemNota> ProdutosDosItensNota(int c) {
  const QString ipi = ExisteColuna(QStringLiteral("mercador"), QStringLiteral("poripi"))
                          ? QStringLiteral("coalesce(m.poripi, 0)")
                          : QStringLiteral("0");
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select i.cod, coalesce(m.codclafis, ''), ") + ipi +
                                        QStringLiteral(" from itenotfi i join mercador m on m.cod = "
                                                       "coalesce(i.codmer, 0) where i.cnotfis = $1"),
                                    {c});
  std::map<int, ProdutoItemNota> produtos;
  for (int i = 0; i < r.Linhas(); ++i)
    produtos[InteiroEm(r, i, 0)] = {TextoEm(r, i, 1).trimmed(), DecimalEm(r, i, 2)};
  return produtos;
}
