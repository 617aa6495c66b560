#include "fiscal/sped/icmsipi/somas_blocoe_icmipi.h"

#include "fiscal/sped/icmsipi/selecao_efd_icmipi.h"
#include "foundation/db/dataset.h"

namespace {
// Items are joined to their own document by its internal key: two
// documents of one number (an NF-e and an NFC-e, two suppliers' notes)
// never count each other's items.  Only the documents the other blocks
// book are summed.
QString DeEfdE() {
  return QStringLiteral(" from notfis join itenotfi on itenotfi.cnotfis = notfis.c "
                        "join impnf on impnf.coditenotfis = itenotfi.cod "
                        "where notfis.datemi between :ini and :fim and ") +
         QLatin1String(kDocumentoEscrituradoEfd) + QStringLiteral("and ");
}
// The percentage of the base is kept as text ("100", "33,33"); an
// unreadable one counts as 0.
const char kBaseEfdE[] =
    "(impnf.bascal * (case when trim(impnf.porbascal) ~ '^[0-9]+([.,][0-9]+)?$' "
    "then replace(trim(impnf.porbascal), ',', '.')::numeric else 0 end / 100))";

Consulta& AbrirEfdE(Consulta& q, const QString& sql, const QDate& inicio, const QDate& fim) {
  q.SQL << sql;
  q.SetParam(QStringLiteral("ini"), inicio);
  q.SetParam(QStringLiteral("fim"), fim);
  q.Open();
  return q;
}

// Each amount rounded to cents, as it is written, before any arithmetic.
Decimal CentavosEfdE(Consulta& q, const char* campo) {
  return q.FieldByName(QLatin1String(campo))->AsCurrency().Arredondar(2);
}

Decimal SomaEfdE(const QDate& inicio, const QDate& fim, const char* condicao) {
  Consulta q;
  AbrirEfdE(q, QStringLiteral("select sum(impnf.valimp) as imp") + DeEfdE() + QLatin1String(condicao),
            inicio, fim);
  return CentavosEfdE(q, "imp");
}

std::vector<IpiCfopEfdE> IpiPorCfopEfdE(const QDate& inicio, const QDate& fim) {
  Consulta q;
  const QString base = QLatin1String(kBaseEfdE);
  AbrirEfdE(q,
            QStringLiteral("select itenotfi.cfo as cfo, sum(%1) as bascalipi, sum(%1 * impnf.ali / 100) as valipi")
                    .arg(base) +
                DeEfdE() + QStringLiteral("impnf.codimp = 2 group by itenotfi.cfo order by itenotfi.cfo"),
            inicio, fim);
  std::vector<IpiCfopEfdE> linhas;
  for (; !q.Eof(); q.Next())
    linhas.push_back({q.FieldByName(QStringLiteral("cfo"))->AsString().trimmed(), CentavosEfdE(q, "bascalipi"),
                      CentavosEfdE(q, "valipi")});
  return linhas;
}
}  // namespace

SomasBlocoE LerSomasBlocoE(const QDate& inicio, const QDate& fim, bool comIpi) {
  SomasBlocoE s;
  // The exits' ICMS as the validator adds it from the documents' groups: a
  // debit balance sent to another establishment (5605) is a credit, one
  // received from it (1605) a debit; the notes that only repeat the cash
  // register's sales (5929, 6929) none.
  s.debitosIcms = SomaEfdE(inicio, fim,
                           "impnf.codimp = 1 and ((notfis.ent = 0 and itenotfi.cfo > '5000' and "
                           "itenotfi.cfo not in ('5605', '5929', '6929')) or itenotfi.cfo = '1605')");
  // The NF-e and NFC-e entries' ICMS reaches the credits through block C's
  // groups (`vValCre190`); summed here as well, it would count twice.
  s.creditosEntradas = SomaEfdE(inicio, fim,
                                "impnf.codimp = 1 and itenotfi.cfo < '4000' and itenotfi.cfo <> '1605' and "
                                "coalesce(notfis.mod, '') not in ('55', '65')");
  if (!comIpi) return s;
  s.ipiPorCfop = IpiPorCfopEfdE(inicio, fim);
  s.debitosIpi =
      SomaEfdE(inicio, fim, "impnf.codimp = 2 and notfis.ent = 0 and itenotfi.cfo > '5000' and itenotfi.cfo < '6999'");
  s.creditosIpi =
      SomaEfdE(inicio, fim, "impnf.codimp = 2 and notfis.ent = 1 and itenotfi.cfo > '1000' and itenotfi.cfo < '4000'");
  return s;
}
