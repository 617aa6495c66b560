#include "sales/order/lucratividade_venda.h"

#include "business/producao.h"
#include "business/sql_meu.h"

void MostrarLucratividadeVenda(int codVenda, CustoLucratividade custo, bool porSecao) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(valliq, 0) from pedsai where cod = $1"), {codVenda});
  if (r.Linhas() == 0) return;
  MostrarCustoPedido(QStringLiteral("itepedsa"),
                     custo == CustoLucratividade::Atual ? QStringLiteral("mercador") : QStringLiteral("itepedsa"),
                     QStringLiteral("QuaVen"), codVenda, DecimalEm(r, 0, 0), QStringLiteral("codped"),
                     porSecao && custo == CustoLucratividade::Atual);
}
