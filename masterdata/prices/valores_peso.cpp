#include "business/quadro.h"
#include "masterdata/prices/valores_peso.h"

#include <QStringList>

#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/prices/reajuste_valores.h"

QList<int> CodigosListaValoresPeso(const QString& texto) {
  QList<int> r;
  for (const QString& parte : texto.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int c = parte.trimmed().toInt(&ok);
    if (ok) r << c;
  }
  return r;
}

int AlterarValoresPorPeso(const IndicesValoresPeso& indices) {
  QString sql = QStringLiteral(
      "select cod, desfor from mercador where (upper(desfor) like '%FT%' or upper(desfor) like '%GR%')");
  QVariantList valores;
  if (!indices.secoes.isEmpty()) {
    valores << VetorPg(indices.secoes);
    sql += QStringLiteral(" and codsecmer = any($%1::int[])").arg(valores.size());
  }
  if (!indices.subsecoes.isEmpty()) {
    valores << VetorPg(indices.subsecoes);
    sql += QStringLiteral(" and codsubsecmer = any($%1::int[])").arg(valores.size());
  }
  const ResultadoPg r = ExecutarMeu(sql + QStringLiteral(" order by cod"), valores);
  const QString milhar = SeparadorMilhar.isNull() ? QString() : QString(SeparadorMilhar);
  try {
    TransacaoGuarda transacao;
    for (int n = 0; n < r.Linhas(); ++n) {
      const Decimal peso = PesoDescricaoFornecedor(TextoEm(r, n, 1), milhar, QString(SeparadorDecimal));
      const QString venda = ValorGravadoReajuste(MultiplicarReajuste(indices.venda, peso));
      const QString custo = ValorGravadoReajuste(MultiplicarReajuste(indices.custo, peso));
      ExecutarMeu(QStringLiteral("update mercador set valven = $1, valcus = $2 where cod = $3"),
                  {venda, custo, InteiroEm(r, n, 0)});
    }
    transacao.Confirmar();
    return r.Linhas();
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"),
                   QStringLiteral("Não foi possível alterar|Mensagem:|") + TextoDaFalha(e), 1, 1);
  }
  return -1;
}
