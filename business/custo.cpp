#include "business/custo.h"

#include <QVariant>
#include <vector>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/relogio.h"

void GravarHistoricoCusto(int CodMer, double ValCus) {
  Conexao->ExecSQL(QStringLiteral("insert into hisvalcusmer (codmer, datalt, valcus) values ($1, $2, $3)"),
                   {CodMer, Relogio::Hoje(), QVariant::fromValue(Decimal::DeDouble(ValCus))});
}

namespace {
// The percentages of the cost composition but the last (the net profit).
std::vector<double> PercentuaisDespesa() {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select por from cusmer order by cod");
  q.Open();
  std::vector<double> r;
  for (q.First(); !q.Eof(); q.Next()) r.push_back(q.FieldByName(QStringLiteral("por"))->AsFloat());
  if (!r.empty()) r.pop_back();
  return r;
}

double MargemLiquida(const Decimal& preco, const Decimal& custo) {
  Decimal despesas;
  for (double por : PercentuaisDespesa()) despesas += Decimal::DeDouble(preco.ParaDouble() * por / 100.0);
  const Decimal margem = Decimal::DeDouble((preco - despesas - custo).ParaDouble() / preco.ParaDouble() * 100.0);
  return margem.Arredondar(2).ParaDouble();
}
}  // namespace

double CalcularMargemLucro(int Modo, const Decimal& ValVen, const Decimal& ValCus) {
  const bool comPreco = ValVen > Decimal(), comCusto = ValCus > Decimal();
  const double preco = ValVen.ParaDouble(), custo = ValCus.ParaDouble();
  switch (Modo) {
    case 0: return comCusto && comPreco ? (preco - custo) / custo * 100.0 : 0.0;
    case 1: return comPreco ? (preco - custo) * 100.0 / preco : 0.0;
    case 2: return comPreco ? MargemLiquida(ValVen, ValCus) : 0.0;
    default: return 0.0;
  }
}
