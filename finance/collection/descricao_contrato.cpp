#include "finance/collection/descricao_contrato.h"

#include "business/sql_meu.h"

namespace {

// The digits of an instalment number ("12", "E3", "4a" give 12, 3, 4).
long long NumeroParcelaContrato(const QString& numpar) {
  QString d;
  for (QChar c : numpar) {
    if (c.isDigit())
      d += c;
    else if (!d.isEmpty())
      break;
  }
  return d.toLongLong();
}

}  // namespace

QString RetornaDescricaoParcelaContrato(long long codrec, const QString& NumPar, long long NumParAdi,
                                        long long contrato) {
  const ResultadoPg imovel = ExecutarMeu(
      QStringLiteral("select imovel.desimo from contrato left join imovel on imovel.cod = contrato.codimo "
                     "where contrato.cod = $1"),
      {contrato});
  const QString descricao = imovel.Linhas() > 0 ? TextoEm(imovel, 0, 0) : QString();
  QString numero;
  long long total = 0;
  const QString par = NumPar.trimmed();
  if (NumParAdi > 0) {
    numero = QString::number(NumParAdi);
    total = InteiroEm(ExecutarMeu(QStringLiteral("select coalesce(max(numparadi), 0) from parrec where codrec = $1"),
                                  {codrec}),
                      0, 0);
  } else if (par.startsWith(u'E', Qt::CaseInsensitive)) {
    numero = QString::number(NumeroParcelaContrato(par));
    total = InteiroEm(ExecutarMeu(QStringLiteral("select count(*) from parrec where codrec = $1 and "
                                                 "upper(trim(numpar)) like 'E%'"),
                                  {codrec}),
                      0, 0);
  } else {
    numero = QString::number(NumeroParcelaContrato(par));
    total = InteiroEm(ExecutarMeu(QStringLiteral("select coalesce(max(trim(numpar)::bigint), 0) from parrec "
                                                 "where codrec = $1 and trim(numpar) ~ '^[0-9]+$'"),
                                  {codrec}),
                      0, 0);
  }
  return descricao + QStringLiteral("  CTR. ") + QString::number(contrato) + QStringLiteral(" PAR ") + numero +
         QLatin1Char('/') + QString::number(total);
}
