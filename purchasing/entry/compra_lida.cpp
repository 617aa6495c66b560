#include "purchasing/entry/compra_lida.h"

#include "business/sql_meu.h"

bool LerCompra(int cod, CompraLida& compra, bool trancar) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select p.cod, coalesce(p.bai, 0), coalesce((to_jsonb(p.*) ->> 'exportou')::int, 0), "
                     "coalesce(p.dat::text, '') from pedent p where p.cod = $1") +
          (trancar ? QStringLiteral(" for update") : QString()),
      {cod});
  if (r.Linhas() == 0) return false;
  compra.cod = InteiroEm(r, 0, 0);
  compra.bai = InteiroEm(r, 0, 1);
  compra.exportou = InteiroEm(r, 0, 2);
  compra.dat = QDate::fromString(TextoEm(r, 0, 3), Qt::ISODate);
  return true;
}
