#include "finance/collection/descricao_contrato.h"

#include <map>
#include <set>

#include "business/codigos_meu.h"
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

// The totals a receivable's instalments count against.
struct TotaisParcelasContrato {
  long long adicionais = 0, entradas = 0, normais = 0;
};

QString ArrayCodigosContrato(const std::set<long long>& codigos) {
  return ArrayCodigosMeu(QList<long long>(codigos.begin(), codigos.end()));
}

std::map<long long, TotaisParcelasContrato> TotaisDosRecebimentosContrato(const std::set<long long>& codrecs) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codrec, coalesce(max(numparadi), 0),"
                     " count(*) filter (where upper(trim(numpar)) like 'E%'),"
                     " coalesce(max(case when trim(numpar) ~ '^[0-9]+$' then trim(numpar)::bigint end), 0)"
                     " from parrec where codrec = any($1::bigint[]) group by codrec"),
      {ArrayCodigosContrato(codrecs)});
  std::map<long long, TotaisParcelasContrato> totais;
  for (int i = 0; i < r.Linhas(); ++i)
    totais[InteiroEm(r, i, 0)] = {InteiroEm(r, i, 1), InteiroEm(r, i, 2), InteiroEm(r, i, 3)};
  return totais;
}

std::map<long long, QString> DescricoesDosImoveisContrato(const std::set<long long>& contratos) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select contrato.cod, imovel.desimo from contrato left join imovel on imovel.cod = "
                     "contrato.codimo where contrato.cod = any($1::bigint[])"),
      {ArrayCodigosContrato(contratos)});
  std::map<long long, QString> descricoes;
  for (int i = 0; i < r.Linhas(); ++i) descricoes[InteiroEm(r, i, 0)] = TextoEm(r, i, 1);
  return descricoes;
}

QString TextoParcelaContrato(const ParcelaContrato& p, const TotaisParcelasContrato& totais,
                             const QString& descricao) {
  const QString par = p.NumPar.trimmed();
  long long numero = 0, total = 0;
  if (p.NumParAdi > 0) {
    numero = p.NumParAdi;
    total = totais.adicionais;
  } else if (par.startsWith(u'E', Qt::CaseInsensitive)) {
    numero = NumeroParcelaContrato(par);
    total = totais.entradas;
  } else {
    numero = NumeroParcelaContrato(par);
    total = totais.normais;
  }
  return descricao + QStringLiteral("  CTR. ") + QString::number(p.contrato) + QStringLiteral(" PAR ") +
         QString::number(numero) + QLatin1Char('/') + QString::number(total);
}

}  // namespace

std::vector<QString> DescricoesParcelasContrato(const std::vector<ParcelaContrato>& parcelas) {
  std::vector<QString> textos;
  if (parcelas.empty()) return textos;
  std::set<long long> codrecs, contratos;
  for (const ParcelaContrato& p : parcelas) {
    codrecs.insert(p.codrec);
    contratos.insert(p.contrato);
  }
  const auto totais = TotaisDosRecebimentosContrato(codrecs);
  const auto descricoes = DescricoesDosImoveisContrato(contratos);
  textos.reserve(parcelas.size());
  for (const ParcelaContrato& p : parcelas) {
    const auto t = totais.find(p.codrec);
    const auto d = descricoes.find(p.contrato);
    textos.push_back(TextoParcelaContrato(p, t != totais.end() ? t->second : TotaisParcelasContrato{},
                                          d != descricoes.end() ? d->second : QString()));
  }
  return textos;
}

QString RetornaDescricaoParcelaContrato(long long codrec, const QString& NumPar, long long NumParAdi,
                                        long long contrato) {
  return DescricoesParcelasContrato({{codrec, NumPar, NumParAdi, contrato}}).front();
}
