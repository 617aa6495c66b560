#include "purchasing/entry/financeiro_compra.h"

#include "business/sql_meu.h"
#include "foundation/erros.h"

std::optional<RecusaSobBloqueio> RecusaParcelasCompra(const CompraLida& compra) {
  if (compra.exportou == 1) return RecusaSobBloqueio{QStringLiteral("Não pode Alterar"), QStringLiteral("Pedido já exportado")};
  if (compra.bai == 1) return RecusaSobBloqueio{QStringLiteral("Não pode Alterar"), QStringLiteral("Pedido já baixado")};
  return std::nullopt;
}

bool ParcelasCompraEditaveis(int codPed) {
  CompraLida c;
  if (!LerCompra(codPed, c)) return false;
  if (const auto r = RecusaParcelasCompra(c)) return MostrarRecusaSobBloqueio(*r);
  return true;
}

bool ExcluirParcelaCompra(int codPed, int codParcela) {
  return EmTransacaoCompra(QStringLiteral("Erro ao excluir a parcela: "), [&] {
    CompraLida c;
    if (!LerCompra(codPed, c, true)) return false;
    if (const auto r = RecusaParcelasCompra(c)) throw *r;
    ExecutarMeu(QStringLiteral("delete from parped where cod = $1 and codped = $2 and tip in ('C', 'F')"),
                {codParcela, codPed});
    return true;
  });
}
