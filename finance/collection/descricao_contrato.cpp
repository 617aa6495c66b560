#include "finance/collection/descricao_contrato.h"

#include <map>
#include <set>

#include "business/codigos_meu.h"
#include "business/sql_meu.h"
#include "foundation/texto/numeros.h"

namespace {

// What a receivable's instalments give the texts: the number of leading
// entries and the plain instalment the others count against.
struct TotaisParcelasContrato {
  long long entradas = 0;
  QString total;
};

bool EntradaContrato(const QString& numpar) { return numpar.startsWith(u'E', Qt::CaseInsensitive); }

// The row the plain instalments count against, rows in the receivable's
// order: from the last row back, the first plain (whole-number) instalment;
// when its number is below half the row count (an instalment added after
// the plan), the walk goes on back to a plain one that reaches a quarter of
// the row count, or to the first row.  None plain: the first row.
int LinhaDoTotal(const QStringList& numeros) {
  const long long linhas = numeros.size();
  int k = int(linhas) - 1;
  while (k >= 0 && !VerificarInteiro(numeros[k])) --k;
  if (k < 0) return 0;
  if (numeros[k].toLongLong() * 2 >= linhas) return k;
  for (--k; k > 0; --k)
    if (VerificarInteiro(numeros[k]) && numeros[k].toLongLong() * 4 >= linhas) return k;
  return 0;
}

TotaisParcelasContrato TotaisDasParcelas(const QStringList& numeros) {
  TotaisParcelasContrato t;
  while (t.entradas < numeros.size() && EntradaContrato(numeros[int(t.entradas)])) ++t.entradas;
  if (!numeros.isEmpty()) t.total = numeros[LinhaDoTotal(numeros)];
  return t;
}

QString ArrayCodigosContrato(const std::set<long long>& codigos) {
  return ArrayCodigosMeu(QList<long long>(codigos.begin(), codigos.end()));
}

std::map<long long, TotaisParcelasContrato> TotaisDosRecebimentosContrato(const std::set<long long>& codrecs) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codrec, trim(coalesce(numpar, '')) from parrec where codrec = any($1::bigint[]) "
                     "order by codrec, cod"),
      {ArrayCodigosContrato(codrecs)});
  std::map<long long, QStringList> numeros;
  for (int i = 0; i < r.Linhas(); ++i) numeros[InteiroEm(r, i, 0)] << TextoEm(r, i, 1);
  std::map<long long, TotaisParcelasContrato> totais;
  for (const auto& [codrec, lista] : numeros) totais[codrec] = TotaisDasParcelas(lista);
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
  const QString total = EntradaContrato(par) ? QString::number(totais.entradas) : totais.total;
  return descricao + QStringLiteral("  CTR. ") + QString::number(p.contrato) + QStringLiteral(" PAR ") + par +
         QLatin1Char('/') + total;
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

QString RetornaDescricaoParcelaContrato(long long codrec, const QString& NumPar, long long contrato) {
  return DescricoesParcelasContrato({{codrec, NumPar, contrato}}).front();
}
