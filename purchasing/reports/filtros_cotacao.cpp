#include "purchasing/reports/filtros_cotacao.h"

#include "foundation/db/vetor_pg.h"
#include "foundation/geral/edit_find.h"

namespace {
bool CentroInformadoCot(const tEditFind* e) { return e && !e->Text().trimmed().isEmpty(); }
}  // namespace

void FiltrosCotacao::Montar(QStringList& condicoes, QVariantMap& valores) const {
  if (eDatEmi && eDatEmi->IsValid() && !eDatEmi->DataSql().isEmpty())
    condicoes << QStringLiteral("and Cot.Dat ") + eDatEmi->DataSql();
  if (CentroInformadoCot(eCodCenCus)) {
    condicoes << QStringLiteral("and Cot.codCenCus = any(:cencus::int[])");
    valores.insert(QStringLiteral("cencus"), VetorInteirosDigitados(eCodCenCus->Text()));
  }
}

QStringList FiltrosCotacao::LinhasCabecalho() const {
  QStringList linhas;
  if (eDatEmi && !eDatEmi->DataSql().isEmpty())
    linhas << QStringLiteral("Emissão.........: ") + eDatEmi->Descricao();
  if (CentroInformadoCot(eCodCenCus)) linhas << QStringLiteral("Centro de Custo.: ") + eCodCenCus->Descricao();
  return linhas;
}
