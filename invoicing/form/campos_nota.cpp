#include "invoicing/form/campos_nota.h"

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "masterdata/parties/regras_parceiros.h"

void GravarTextoNota(TDataSet& ds, const char* campo, const QString& valor) {
  TField* f = ds.FieldByName(QLatin1String(campo));
  f->SetAsString(f->Size() > 0 ? valor.left(f->Size()) : valor);
}

ResultadoPg LerCidadeNota(int codCid) {
  return ExecutarMeu(QStringLiteral("select c.cid, c.uf, c.codpai, p.pai from cidade c left join pais p on "
                                    "p.cod = c.codpai where c.cod = $1"),
                     {codCid});
}

void MascararCabecalhoNota(TDataSet& notas) {
  notas.FieldByName(QStringLiteral("CEP"))->EditMask = QLatin1String(kMascaraCep);
  // The exit date is typed as the issue date beside it: digits only.
  for (const char* data : {"DatEmi", "DatSai"})
    notas.FieldByName(QLatin1String(data))->EditMask = QStringLiteral("99/99/9999;1;_");
  notas.FieldByName(QStringLiteral("HorSai"))->EditMask = QStringLiteral("99:99;1;_");
}
