#include "invoicing/form/estoque_fiscal.h"

#include "business/sql_meu.h"
#include "foundation/geral/banco.h"

bool MovimentaEstoqueFiscal(const QString& cfoItem, const QString& cfopNota) {
  const QString cfo = cfoItem.trimmed().isEmpty() ? cfopNota.trimmed() : cfoItem.trimmed();
  if (cfo.isEmpty()) return false;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(tipmovfis, 0) from cfo where trim(cfo) = $1"), {cfo});
  return r.Linhas() > 0 && InteiroEm(r, 0, 0) != 0;
}

void MoverEstoqueFiscal(int codMer, const QString& quantidade, bool saida) {
  if (!ExisteColuna(QStringLiteral("mercador"), QStringLiteral("estfis"))) return;
  ExecutarMeu(QStringLiteral("update mercador set estfis = coalesce(estfis, 0) %1 $2::numeric where cod = $1")
                  .arg(saida ? QStringLiteral("-") : QStringLiteral("+")),
              {codMer, quantidade.trimmed().isEmpty() ? QStringLiteral("0") : quantidade.trimmed()});
}
