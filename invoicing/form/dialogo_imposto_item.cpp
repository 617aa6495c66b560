#include "invoicing/form/dialogo_imposto_item.h"

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "masterdata/taxes/movaltconimp.h"

namespace {
QString ClasseFiscalProduto(int codMer) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select codclafis from mercador where cod = $1"), {codMer});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0).trimmed() : QString();
}

QString TextoDialogoImposto(const TDataSet& ds, const char* campo) {
  return ds.FieldByName(QLatin1String(campo))->AsString().trimmed();
}
}  // namespace

std::unique_ptr<TMovAltConImp> DialogoImpostoItem(const TDataSet& item, const TDataSet& nota, bool gravaRegra) {
  GraConImp = gravaRegra ? 1 : 0;
  std::unique_ptr<TMovAltConImp> f(qobject_cast<TMovAltConImp*>(CriarFormulario(QStringLiteral("TMovAltConImp"))));
  if (!f) throw tMeuErro(QStringLiteral("Configuração de imposto indisponível"));
  const Decimal valor = item.FieldByName(QStringLiteral("Qua"))->AsCurrency() *
                        item.FieldByName(QStringLiteral("ValVen"))->AsCurrency();
  f->eValPro->setText(QStringLiteral("%1").arg(valor.Formatar(2), 13));
  f->vCodBar = TextoDialogoImposto(item, "codbar");
  f->eUF->setText(TextoDialogoImposto(nota, "UF"));
  f->eCodClaFis->setText(ClasseFiscalProduto(item.FieldByName(QStringLiteral("CodMer"))->AsInteger()));
  f->eCodTipCliFat->setText(TextoDialogoImposto(nota, "CodTipCliFat"));
  f->Ope = QStringLiteral("InsImpIte");
  return f;
}

Decimal AliquotaIpiProduto(int codMer) {
  if (!ExisteColuna(QStringLiteral("mercador"), QStringLiteral("poripi"))) return {};
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(poripi, 0) from mercador where cod = $1"), {codMer});
  return r.Linhas() > 0 ? DecimalEm(r, 0, 0) : Decimal();
}
