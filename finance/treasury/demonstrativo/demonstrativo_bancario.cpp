#include "finance/treasury/demonstrativo/demonstrativo_bancario.h"

#include "business/sql_meu.h"

std::vector<ContaDemonstrativo> ContasDemonstrativo(const QString& categoria) {
  const QString texto = categoria.trimmed();
  bool numero = false;
  const int codigo = texto.toInt(&numero);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(rtrim(b.ban), ''), coalesce(rtrim(c.cc), ''), "
                     "coalesce(c.sal, 0) - coalesce((select sum(vlr) from chemi where con = 0 and codcc = c.cod), 0) "
                     "from cc c left join banco b on b.cod = c.codban "
                     "where (c.ativo = 1 or c.ativo is null) and c.entflucai = 1 and ($1::int = 1 or c.codcat = $2::int) order by c.cod"),
      {texto.isEmpty() ? 1 : 0, numero ? codigo : 0});
  std::vector<ContaDemonstrativo> contas;
  for (int i = 0; i < r.Linhas(); ++i) contas.push_back({TextoEm(r, i, 0), TextoEm(r, i, 1), DecimalEm(r, i, 2)});
  return contas;
}

std::vector<ParcelaDemonstrativo> ParcelasDemonstrativo(const QDate& inicio, const QDate& fim) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select to_char(pp.datven, 'YYYY-MM-DD'), pp.cod, coalesce(rtrim(f.fan), ''), coalesce(rtrim(pp.numpar), ''), "
                     "coalesce(pp.vlrpag, 0) from parpag pp left join pagar p on p.cod = pp.codpag "
                     "left join parpagcc pc on pc.codparpag = pp.cod left join forneced f on f.cod = p.codfor "
                     "where pp.pag = 0 and pp.datven >= $1 and pp.datven <= $2 order by pp.datven, pp.cod"),
      {inicio, fim});
  std::vector<ParcelaDemonstrativo> parcelas;
  for (int i = 0; i < r.Linhas(); ++i)
    parcelas.push_back({QDate::fromString(TextoEm(r, i, 0), Qt::ISODate), InteiroEm(r, i, 1), TextoEm(r, i, 2), TextoEm(r, i, 3), DecimalEm(r, i, 4)});
  return parcelas;
}
