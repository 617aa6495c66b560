#include "business/contagem_estoque.h"

#include "business/sql_meu.h"

namespace {
const char* const kSinalEntSaiContagem =
    "case upper(trim(h.entsai)) when 'E' then i.qua when 'S' then -i.qua else 0 end";
}  // namespace

const std::vector<ParContagemEstoque>& ParesContagemEstoque() {
  static const std::vector<ParContagemEstoque> pares = {
      {"itepeden", "codped", "pedent", "codmer", "i.qua", "", {"qua"}, {}},
      {"itepedsa", "codped", "pedsai", "codmer", "-i.quaven", "", {"quaven"}, {}},
      {"itetrode", "codtrodev", "trodev", "codmer", "i.qua", "", {"qua"}, {}},
      {"itedevco", "coddevcom", "devcom", "codmer", "-i.qua", "", {"qua"}, {}},
      {"itevenco", "codvencon", "vencon", "codmer", kSinalEntSaiContagem, "h.pen = 1", {"qua"}, {"pen", "entsai"}},
      {"itedifes", "coddifest", "difest", "codmer", kSinalEntSaiContagem, "", {"qua"}, {"entsai"}},
      {"itereqma", "codreqmat", "reqmat", "codmer", kSinalEntSaiContagem, "", {"qua"}, {"entsai"}},
      {"itetra", "codtra", "transfer", "codmer", "i.qua", "h.sitdes = 2", {"qua"}, {"sitdes"}, true},
      // The production request's lines: an input consumed leaves the stock,
      // a production informed enters it (both at the workstation's location,
      // as the request moved them).
      {"commerpr", "", "", "codmersla", "coalesce(i.quareapro, 0) - coalesce(i.quarea, 0)",
       "(i.quarea is not null or i.quareapro is not null)", {"quarea", "quareapro"}, {}},
  };
  return pares;
}

std::vector<ColunaProdutoEstoque> ColunasProdutoContagemEstoque() {
  std::vector<ColunaProdutoEstoque> colunas;
  for (const ParContagemEstoque& p : ParesContagemEstoque())
    colunas.emplace_back(QString::fromLatin1(p.itens), QString::fromLatin1(p.produto));
  colunas.emplace_back(QStringLiteral("iteest"), QStringLiteral("codmer"));
  colunas.emplace_back(QStringLiteral("itenotfi"), QStringLiteral("codmer"));
  return colunas;
}

std::vector<ColunaProdutoEstoque> ColunasProdutoSemIndice(const std::vector<ColunaProdutoEstoque>& colunas) {
  QStringList nomes;
  for (const ColunaProdutoEstoque& c : colunas) nomes << c.first + u'.' + c.second;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select c.table_name::text || '.' || c.column_name::text from information_schema.columns c "
                     "where c.table_schema = current_schema() and c.table_name::text || '.' || c.column_name::text = "
                     "any($1::text[]) and not exists (select 1 from pg_index x join pg_class t on t.oid = x.indrelid "
                     "join pg_attribute a on a.attrelid = t.oid and a.attnum = x.indkey[0] "
                     "where t.relname = c.table_name and a.attname = c.column_name "
                     "and t.relnamespace = to_regnamespace(current_schema()::text))"),
      {u'{' + nomes.join(u',') + u'}'});
  QStringList semIndice;
  for (int n = 0; n < r.Linhas(); ++n) semIndice << r.Texto(n, 0);
  std::vector<ColunaProdutoEstoque> faltam;
  for (const ColunaProdutoEstoque& c : colunas)
    if (semIndice.contains(c.first + u'.' + c.second)) faltam.push_back(c);
  return faltam;
}

void CriarIndiceProdutoEstoque(const ColunaProdutoEstoque& coluna) {
  ExecutarMeu(QStringLiteral("set lock_timeout = '5s'"));
  try {
    ExecutarMeu(QStringLiteral("create index if not exists ") + coluna.first + u'_' + coluna.second +
                QStringLiteral(" on ") + coluna.first + QStringLiteral(" (") + coluna.second + u')');
  } catch (...) {
    ExecutarMeu(QStringLiteral("reset lock_timeout"));
    throw;
  }
  ExecutarMeu(QStringLiteral("reset lock_timeout"));
}
