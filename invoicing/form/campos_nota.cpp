#include "invoicing/form/campos_nota.h"

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"

void GravarTextoNota(TDataSet& ds, const char* campo, const QString& valor) {
  TField* f = ds.FieldByName(QLatin1String(campo));
  f->SetAsString(f->Size() > 0 ? valor.left(f->Size()) : valor);
}

ResultadoPg LerCidadeNota(int codCid) {
  return ExecutarMeu(QStringLiteral("select c.cid, c.uf, c.codpai, p.pai from cidade c left join pais p on "
                                    "p.cod = c.codpai where c.cod = $1"),
                     {codCid});
}
