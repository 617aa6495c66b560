// The tax rows of an imported item: ICMS (only under the normal regime,
// CRT 3), ICMS-ST, IPI, PIS and COFINS as the document carries them, with
// the tax situation codes of the supplier's link.
#include <QVariant>

#include "business/sql_meu.h"
#include "invoicing/imports/importacao_xml.h"
#include "nfe/model/nfe_documento.h"

void ImportacaoXml::Impostos(const TDetCollectionItem& det, int item, const Decimal& totalItem) {
  for (const LinhaImpostoXml& l : LinhasImpostoXml(det, vinculo_, crt_ == QLatin1String("3"), totalItem, false)) {
    const QString ope = GravarImposto(item, l).value_or(QString());
    // A substitution the Imposto row adds to the note ("C") is summed into
    // the header's ValImp; an IPI so marked into its net value.
    if (ope != QLatin1String("C")) continue;
    if (qstrcmp(l.nome, "ICMSSUB") == 0) valImp_ += l.valImp;
    else if (qstrcmp(l.nome, "IPI") == 0) totalIpi_ += l.valImp;
  }
}

std::optional<QString> ImportacaoXml::GravarImposto(int item, const LinhaImpostoXml& l) {
  const std::optional<ImpostoXml> imposto = ImpostoRegistradoXml(l.nome);
  if (!imposto) {
    Avisar(l.falta.titulo, l.falta.texto, l.falta.figura);
    falha_ = true;
    return std::nullopt;
  }
  ExecutarMeu(QStringLiteral("insert into impnf (coditenotfis, codimp, codsittri, bascal, valimp, porbascal, ali) "
                             "values ($1, $2, $3::integer, $4::numeric, $5::numeric, $6, $7::numeric)"),
              {item, imposto->cod, l.codSitTri, l.basCal.TextoSimples(), l.valImp.TextoSimples(),
               l.porBasCal.TextoSimples(), l.ali.TextoSimples()});
  return imposto->ope;
}
