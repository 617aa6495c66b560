#include "foundation/geral/dicionario_catalogo.h"

#include "foundation/db/resultado.h"

namespace {
// One row per column (a table without columns gives one row with a null
// column name), and one per index (its name only).  bpchar (1042) and
// varchar (1043) keep their length in the type modifier, 4 above it.
const char* const sqlCatalogo =
    "select c.relname, a.attname,"
    " case when a.atttypid in (1042, 1043) and a.atttypmod > 4 then a.atttypmod - 4 else 0 end,"
    " (a.attidentity <> '' or coalesce(pg_get_expr(d.adbin, d.adrelid) like 'nextval(%', false)),"
    " c.relkind = 'i'"
    " from pg_class c"
    " left join pg_attribute a on a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped and c.relkind <> 'i'"
    " left join pg_attrdef d on d.adrelid = c.oid and d.adnum = a.attnum"
    " where c.relkind in ('r', 'p', 'v', 'm', 'f', 'i') and pg_table_is_visible(c.oid)"
    " order by c.relname, a.attnum";
}  // namespace

int TabelaBanco::Posicao(const QString& campo) const {
  for (size_t i = 0; i < colunas.size(); ++i)
    if (colunas[i].nome.compare(campo, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}

ColunaBanco* TabelaBanco::Coluna(const QString& campo) {
  const int i = Posicao(campo);
  return i < 0 ? nullptr : &colunas[static_cast<size_t>(i)];
}

CatalogoBanco CatalogoBanco::Ler(TConexao& c) {
  CatalogoBanco cat;
  const ResultadoPg r = ExecutarPg(c, QString::fromLatin1(sqlCatalogo));
  TabelaBanco lida;
  for (int i = 0; i < r.Linhas(); ++i) {
    const QString tabela = r.Texto(i, 0);
    if (r.Texto(i, 4) == QLatin1String("t")) {
      cat.AdicionarIndice(tabela);
      continue;
    }
    if (lida.nome != tabela) {
      if (!lida.nome.isEmpty()) cat.Guardar(std::move(lida));
      lida = TabelaBanco{tabela, {}};
    }
    if (r.Nulo(i, 1)) continue;
    lida.colunas.push_back({r.Texto(i, 1), r.Texto(i, 2).toInt(), r.Texto(i, 3) == QLatin1String("t")});
  }
  if (!lida.nome.isEmpty()) cat.Guardar(std::move(lida));
  return cat;
}

TabelaBanco* CatalogoBanco::Tabela(const QString& nome) {
  auto it = tabelas_.find(nome.toCaseFolded());
  return it == tabelas_.end() ? nullptr : &it.value();
}

TabelaBanco& CatalogoBanco::Adicionar(const QString& nome) { return Guardar(TabelaBanco{nome, {}}); }

bool CatalogoBanco::TemIndice(const QString& nome) const { return indices_.contains(nome.toCaseFolded()); }
void CatalogoBanco::AdicionarIndice(const QString& nome) { indices_.insert(nome.toCaseFolded()); }

// Two tables that differ only in case (one created with a quoted name): the
// lower-case one is the one the program's unquoted SQL reaches.
TabelaBanco& CatalogoBanco::Guardar(TabelaBanco&& t) {
  const QString chave = t.nome.toCaseFolded();
  auto it = tabelas_.find(chave);
  if (it == tabelas_.end() || t.nome == t.nome.toLower()) it = tabelas_.insert(chave, std::move(t));
  return it.value();
}
