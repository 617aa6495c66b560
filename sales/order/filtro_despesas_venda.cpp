#include "sales/order/filtro_despesas_venda.h"

#include <QString>

QStringList FiltroDespesasVenda(const ListaSecoes& secoes) {
  QStringList condicoes;
  for (int cod : secoes) {
    if (cod <= 0) break;   // a free place (-1), or a list never loaded
    const QString condicao = QStringLiteral("codSecMer=") + QString::number(cod);
    if (!condicoes.contains(condicao)) condicoes << condicao;
  }
  return {QStringLiteral("coddesadi=") + condicoes.join(QStringLiteral(" or ")),
          QStringLiteral("coddesadi.campos=codsecmer")};
}
