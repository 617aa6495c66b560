#include "masterdata/products/campos_calculados.h"

#include "foundation/db/dataset.h"
#include "foundation/documentos/formula_tabelas.h"
#include "foundation/ini/ini.h"

void AplicarCamposFixosCalculados(Tabela& mercador) {
  TIni tabelas(QStringLiteral("\\ini\\tabelas.ini"));
  const QString secao = QStringLiteral("mercador.CamposFixosCalculados");
  for (const QString& campo : tabelas.ReadSection(secao)) {
    TField* f = mercador.FindField(campo.trimmed());
    if (!f) continue;
    f->SetAsString(CalcularFormula({&mercador}, tabelas.ReadString(secao, campo)));
  }
}
