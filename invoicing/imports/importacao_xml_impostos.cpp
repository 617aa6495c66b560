// The tax rows of an imported item: ICMS (only under the normal regime,
// CRT 3), ICMS-ST, IPI, PIS and COFINS as the document carries them, with
// the tax situation codes of the supplier's link.
#include <QVariant>

#include "business/sql_meu.h"
#include "foundation/db/resultado.h"
#include "foundation/mensagem.h"
#include "invoicing/imports/importacao_xml.h"
#include "nfe/model/enumerados_impostos.h"
#include "nfe/model/nfe_documento.h"

namespace {
QVariant CstDoImpostoXml(const QString& texto) {
  bool ok = false;
  const int v = texto.trimmed().toInt(&ok);
  return ok ? QVariant(v) : QVariant();
}

const Decimal kCemXml(100);
}  // namespace

void ImportacaoXml::Impostos(const TDetCollectionItem& det, int item, const Decimal& totalItem) {
  if (crt_ == QLatin1String("3")) ImpostoIcms(det, item, totalItem);
  ImpostoIcmsSt(det, item);
  ImpostosIpiPisCofins(det, item);
}

// With a reduced base the row keeps the item's whole value as its base and
// the share taken as PorBasCal.
void ImportacaoXml::ImpostoIcms(const TDetCollectionItem& det, int item, const Decimal& totalItem) {
  const TICMS& icms = det.Imposto.ICMS;
  const bool base = icms.vBC > Decimal();
  LinhaImposto l{"ICMS", CstDoImpostoXml(vinculo_.cstIcm), Decimal(), Decimal(), kCemXml, Decimal(),
                 "Imposto não será importado.",
                 "O imposto ICMS não está cadastrado no sistema. Favor cadastrá-lo e importar novamente o xml, pois o "
                 "imposto não foi importado."};
  if (base) {
    l.basCal = icms.pRedBC > Decimal() ? totalItem : icms.vBC;
    l.valImp = icms.vICMS;
    l.porBasCal = kCemXml - icms.pRedBC;
    l.ali = icms.pICMS;
  }
  GravarImposto(item, l);
}

// A substitution the Imposto row adds to the note ("C") is summed into the
// header's ValImp.
void ImportacaoXml::ImpostoIcmsSt(const TDetCollectionItem& det, int item) {
  const TICMS& icms = det.Imposto.ICMS;
  if (icms.vBCST <= Decimal()) return;
  const LinhaImposto l{"ICMSSUB", CstDoImpostoXml(CSTIcmsToStr(icms.CST)), icms.vBCST, icms.vICMSST,
                       kCemXml - icms.pRedBCST, icms.pICMSST, "Imposto não importado.",
                       "O imposto ICMS Substituição tributária não está cadastrado no sistema. Favor cadastrá-lo e "
                       "importar novamente o xml."};
  if (GravarImposto(item, l).value_or(QString()) == QLatin1String("C")) valImp_ += l.valImp;
}

void ImportacaoXml::ImpostosIpiPisCofins(const TDetCollectionItem& det, int item) {
  const TImposto& imp = det.Imposto;
  if (imp.IPI.vBC > Decimal()) {
    const LinhaImposto l{"IPI", CstDoImpostoXml(vinculo_.cstIpi), imp.IPI.vBC, imp.IPI.vIPI, kCemXml, imp.IPI.pIPI,
                         "Imposto não importado.",
                         "O imposto IPI não está cadastrado no sistema. Favor cadastrá-lo e importar novamente o xml."};
    if (GravarImposto(item, l).value_or(QString()) == QLatin1String("C")) totalIpi_ += l.valImp;
  }
  if (imp.PIS.vBC > Decimal())
    GravarImposto(item, {"PIS", CstDoImpostoXml(vinculo_.cstPisCof), imp.PIS.vBC, imp.PIS.vPIS, kCemXml, imp.PIS.pPIS,
                         "Imposto não importado.",
                         "O imposto PIS não está cadastrado no sistema. Favor cadastrá-lo e importar novamente o xml."});
  if (imp.COFINS.vBC > Decimal())
    GravarImposto(item, {"COFINS", CstDoImpostoXml(vinculo_.cstPisCof), imp.COFINS.vBC, imp.COFINS.vCOFINS, kCemXml,
                         imp.COFINS.pCOFINS, "Imposto não importado.",
                         "O imposto COFINS não está cadastrado no sistema. Favor cadastrá-lo e importar novamente o "
                         "xml."});
}

std::optional<QString> ImportacaoXml::GravarImposto(int item, const LinhaImposto& l) {
  const ResultadoPg imposto = ExecutarMeu(
      QStringLiteral("select cod, coalesce(ope, '') from imposto where upper(trim(imp)) = $1 order by cod limit 1"),
      {QString::fromLatin1(l.nome)});
  if (imposto.Linhas() == 0) {
    Avisar(QString::fromUtf8(l.tituloFalta), QString::fromUtf8(l.textoFalta), 4);
    falha_ = true;
    return std::nullopt;
  }
  ExecutarMeu(QStringLiteral("insert into impnf (coditenotfis, codimp, codsittri, bascal, valimp, porbascal, ali) "
                             "values ($1, $2, $3::integer, $4::numeric, $5::numeric, $6, $7::numeric)"),
              {item, InteiroEm(imposto, 0, 0), l.codSitTri, l.basCal.TextoSimples(), l.valImp.TextoSimples(),
               l.porBasCal.TextoSimples(), l.ali.TextoSimples()});
  return TextoEm(imposto, 0, 1).trimmed();
}
