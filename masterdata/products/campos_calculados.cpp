#include "masterdata/products/campos_calculados.h"

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/documentos/formula_tabelas.h"
#include "foundation/ini/ini.h"

namespace {
const QString kSecaoCamposFixos = QStringLiteral("mercador.CamposFixosCalculados");
}

void AplicarCamposFixosCalculados(Tabela& mercador) {
  TIni tabelas(QStringLiteral("\\ini\\tabelas.ini"));
  for (const QString& campo : tabelas.ReadSection(kSecaoCamposFixos)) {
    TField* f = mercador.FindField(campo.trimmed());
    if (!f) continue;
    try {
      f->SetAsString(CalcularFormula({&mercador}, tabelas.ReadString(kSecaoCamposFixos, campo)));
    } catch (const EConvertError& e) {
      throw ECampoFixoCalculado(campo.trimmed(), e);
    }
  }
}

void AplicarCamposFixosCalculadosVariantes(const QString& referencia, int codProprio) {
  if (TIni(QStringLiteral("\\ini\\tabelas.ini")).ReadSection(kSecaoCamposFixos).isEmpty()) return;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from mercador where codbar = $1 and cod <> $2 order by cod"),
                                    {referencia, codProprio});
  if (!r.Linhas()) return;
  Tabela t;
  t.SetTableName(QStringLiteral("mercador"));
  t.Open();
  for (int i = 0; i < r.Linhas(); ++i) {
    if (!t.Locate(QStringLiteral("cod"), InteiroEm(r, i, 0))) continue;
    t.Edit();
    try {
      AplicarCamposFixosCalculados(t);
    } catch (...) {
      t.Cancel();
      throw;
    }
    t.Post();
  }
}
