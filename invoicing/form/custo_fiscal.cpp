#include "invoicing/form/custo_fiscal.h"

#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"

namespace {
Decimal ColunaProdutoCusto(const TDataSet& produto, const char* coluna) {
  const TField* f = produto.FindField(QLatin1String(coluna));
  return f ? f->AsCurrency() : Decimal();
}
}  // namespace

Decimal CustoMedioFiscal(const Decimal& estoque, const Decimal& qua, const Decimal& custo, const Decimal& unitario) {
  return ((estoque - qua) * custo + qua * unitario) / estoque;
}

QStringList AplicarCustoFiscalNota(int c, const QDate& emissao, const Decimal& liquido, const Decimal& bruto) {
  const Decimal razao = liquido / bruto;
  QStringList semEstoque;
  const ResultadoPg itens = ExecutarMeu(
      QStringLiteral("select coalesce(codmer, 0), coalesce(qua, 0), coalesce(valven, 0) from itenotfi where cnotfis = $1 "
                     "order by cod"),
      {c});
  for (int i = 0; i < itens.Linhas(); ++i) {
    Consulta produto;
    produto.SetConnection(Conexao);
    produto.SQL << QStringLiteral("select * from mercador where cod = :cod");
    produto.SetParam(QStringLiteral("cod"), InteiroEm(itens, i, 0));
    produto.Open();
    if (produto.IsEmpty()) continue;
    const TField* alterado = produto.FindField(QStringLiteral("DatAltCusFis"));
    if (alterado && !alterado->IsNull() && !(emissao > alterado->AsDate())) continue;
    const Decimal estoque = ColunaProdutoCusto(produto, "EstFis"), qua = DecimalEm(itens, i, 1),
                  v = DecimalEm(itens, i, 2);
    if (estoque <= Decimal()) {
      semEstoque << produto.FieldByName(QStringLiteral("mer"))->AsString().trimmed();
      continue;
    }
    const Decimal retidos = ColunaProdutoCusto(produto, "PorIcm") + ColunaProdutoCusto(produto, "PorPis") +
                            ColunaProdutoCusto(produto, "PorCof");
    const Decimal unitario =
        (v * ColunaProdutoCusto(produto, "PorIpi") / Decimal(100) + v * (Decimal(100) - retidos) / Decimal(100)) * razao;
    const Decimal custo = CustoMedioFiscal(estoque, qua, ColunaProdutoCusto(produto, "ValCusFis"), unitario);
    ExecutarMeu(QStringLiteral("update mercador set valultcomfis = $2::numeric, dataltcusfis = $3, valcusfis = $4::numeric "
                               "where cod = $1"),
                {InteiroEm(itens, i, 0), v.TextoSimples(), emissao, custo.TextoSimples()});
  }
  return semEstoque;
}
