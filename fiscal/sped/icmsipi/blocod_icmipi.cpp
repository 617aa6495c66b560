#include <QMap>
#include <tuple>

#include "fiscal/sped/formato_sped.h"
#include "fiscal/sped/icmsipi/blocos_efd_icmipi.h"
#include "fiscal/sped/icmsipi/documento_efd_icmipi.h"
#include "fiscal/sped/icmsipi/estado_efd_icmipi.h"
#include "fiscal/sped/icmsipi/leiaute_efd_icmipi.h"
#include "fiscal/sped/icmsipi/linhas_blococ_icmipi.h"
#include "fiscal/sped/icmsipi/parametros_efd_icmipi.h"

namespace {
constexpr int kIcmsEfdD = 1;

// The CT-e's ICMS base and amount over every item with an ICMS row.
std::pair<Decimal, Decimal> IcmsCteEfdD(const DocumentoEfdC& d) {
  Decimal base, icms;
  for (const auto& tributos : d.tributos) {
    if (!tributos.contains(kIcmsEfdD)) continue;
    const TributoEfdC& t = tributos.value(kIcmsEfdD);
    base += BaseReduzidaEfd(t.base, t.percentualBase);
    icms += t.valor;
  }
  return {base, icms};
}

void EscreverD100(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p, const DocumentoEfdC& d) {
  const auto [base, icms] = IcmsCteEfdD(d);
  QStringList campos{d.entrada ? QStringLiteral("0") : QStringLiteral("1"),
                     d.entrada ? QStringLiteral("1") : QStringLiteral("0"),
                     CodigoParticipanteEfd(d.cgc, d.codCli),
                     d.modelo,
                     QStringLiteral("08"),
                     QString::number(d.serie),
                     QString(),
                     QString::number(d.numero),
                     ChaveDocumentoEfd(e, d, 57),
                     DataSped(d.emissao),
                     DataSped(d.saida),
                     QStringLiteral("0"),
                     QString(),
                     NumeroSped(d.valorBruto),
                     NumeroSped(d.desconto < Decimal() ? Decimal() : d.desconto),
                     QStringLiteral("1"),
                     NumeroSped(d.valorMercadorias),
                     NumeroSped(base),
                     NumeroSped(icms),
                     QString(),
                     QString(),
                     QString()};
  // From 2017 the layout adds the towns of origin and destination, which
  // the invoice tables do not keep: written empty.
  if (CodigoVersaoEfdIcmIpi(p.fim) >= QStringLiteral("011")) campos << QString() << QString();
  e.arquivo.Linha(QStringLiteral("D100"), campos);
}

struct GrupoEfdD {
  Decimal aliquota, operacao, base, icms;
};

// One D190 per written CST, CFOP and rate of the CT-e's items with an ICMS
// row, with the sums of their rows: a CT-e is declared once, however many
// items it has.
void EscreverD190(EstadoEfdIcmIpi& e, const DocumentoEfdC& d) {
  QMap<std::tuple<QString, QString, qint64>, GrupoEfdD> grupos;
  for (const ItemEfdC& i : d.itens) {
    if (!d.tributos.value(i.codItem).contains(kIcmsEfdD)) continue;
    const Decimal aliquota = i.aliquota.value_or(0);
    GrupoEfdD& g = grupos[{CstItemEfd(i), i.cfop, aliquota.Bruto()}];
    const Decimal base = BaseReduzidaEfd(i.base, i.percentualBase);
    g.aliquota = aliquota;
    g.operacao += i.valorTotal;
    g.base += base;
    g.icms += aliquota / Decimal(100) * base;
  }
  for (auto it = grupos.cbegin(); it != grupos.cend(); ++it) {
    const GrupoEfdD& g = it.value();
    e.arquivo.Linha(QStringLiteral("D190"),
                    {std::get<0>(it.key()), std::get<1>(it.key()), NumeroSped(g.aliquota), NumeroSped(g.operacao),
                     NumeroSped(g.base), NumeroSped(g.icms), NumeroSped(Decimal()), QString()});
  }
}
}  // namespace

void BlocoDIcmIpi(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p, SelecaoEfdIcmIpi& selecao) {
  const std::vector<DocumentoEfdC> ctes = LerDocumentosEfdC(selecao, "'57'");
  e.arquivo.Linha(QStringLiteral("D001"), {ctes.empty() ? QStringLiteral("1") : QStringLiteral("0")});
  for (const DocumentoEfdC& d : ctes) {
    EscreverD100(e, p, d);
    EscreverD190(e, d);
  }
  e.arquivo.Linha(QStringLiteral("D990"), {QString::number(e.arquivo.LinhasBloco(u'D') + 1)});
}
