#include "foundation/db/catalogo.h"

#include <algorithm>
#include <memory>

#include "foundation/db/cache_catalogo.h"
#include "foundation/db/conexao.h"
#include "foundation/db/resultado.h"

namespace {
// Columns with their key position; $1 selects the table by name or oid.
const char* sqlColunas =
    "select c.oid, c.relname, a.attname, a.attnum, a.atttypid, a.atttypmod, a.attnotnull,"
    " (a.atthasdef or a.attidentity <> '') as temdefault,"
    " (a.attidentity <> '' or coalesce(pg_get_expr(d.adbin, d.adrelid) like 'nextval(%', false)) as autoinc,"
    " array_position(i.indkey::int2[], a.attnum) as poschave"
    " from pg_class c"
    " join pg_attribute a on a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped"
    " left join pg_attrdef d on d.adrelid = c.oid and d.adnum = a.attnum"
    " left join pg_index i on i.indrelid = c.oid and i.indisprimary"
    " where %1 and c.relkind in ('r', 'p', 'v', 'm', 'f')"
    " order by a.attnum";

std::optional<InfoTabela> Ler(TConexao& c, const QString& condicao, const Valor& valor) {
  ResultadoPg r = ExecutarPg(c, QString::fromLatin1(sqlColunas).arg(condicao), {valor});
  if (r.Linhas() == 0) return std::nullopt;
  InfoTabela t;
  t.oid = r.Texto(0, 0).toUInt();
  t.nome = r.Texto(0, 1);
  std::vector<std::pair<int, int>> chave;   // (position in key, column index)
  for (int i = 0; i < r.Linhas(); ++i) {
    ColunaCatalogo col;
    col.nome = r.Texto(i, 2);
    col.numero = r.Texto(i, 3).toInt();
    col.tipo = r.Texto(i, 4).toUInt();
    col.typmod = r.Texto(i, 5).toInt();
    col.naoNulo = r.Texto(i, 6) == QStringLiteral("t");
    col.temDefault = r.Texto(i, 7) == QStringLiteral("t");
    col.autoInc = r.Texto(i, 8) == QStringLiteral("t");
    if (!r.Nulo(i, 9)) chave.emplace_back(r.Texto(i, 9).toInt(), i);
    t.colunas.push_back(col);
  }
  std::sort(chave.begin(), chave.end());
  for (const auto& [pos, idx] : chave) t.chave.push_back(idx);
  return t;
}

// Read from the server and kept by the connection (a table not found is
// not kept: another workstation may create it).
std::optional<InfoTabela> LerEGuardarCatalogo(TConexao& c, const QString& condicao, const Valor& valor,
                                              const QString& nome = {}) {
  auto info = Ler(c, condicao, valor);
  if (info) c.CatalogoGuardado().Guardar(std::make_shared<const InfoTabela>(*info), nome);
  return info;
}

bool ColunaDoCatalogo(const InfoTabela& t, const QString& nome) {
  return std::any_of(t.colunas.begin(), t.colunas.end(), [&](const ColunaCatalogo& c) { return c.nome == nome; });
}
}  // namespace

// The columns are read in attnum order.
const ColunaCatalogo* InfoTabela::PorNumero(int attnum) const {
  const auto it = std::lower_bound(colunas.begin(), colunas.end(), attnum,
                                   [](const ColunaCatalogo& c, int n) { return c.numero < n; });
  return it != colunas.end() && it->numero == attnum ? &*it : nullptr;
}

std::optional<InfoTabela> LerTabela(TConexao& c, const QString& nome) {
  if (auto guardada = c.CatalogoGuardado().PorNome(nome)) return *guardada;
  return RelerTabela(c, nome);
}

std::optional<InfoTabela> RelerTabela(TConexao& c, const QString& nome) {
  return LerEGuardarCatalogo(c, QStringLiteral("c.relname = $1 and pg_table_is_visible(c.oid)"), nome, nome);
}

bool TemColuna(TConexao& c, const QString& tabela, const QString& coluna) {
  if (const auto guardada = c.CatalogoGuardado().PorNome(tabela); guardada && ColunaDoCatalogo(*guardada, coluna))
    return true;
  const auto lida = RelerTabela(c, tabela);
  return lida && ColunaDoCatalogo(*lida, coluna);
}

std::optional<InfoTabela> LerTabelaPorOid(TConexao& c, unsigned oid) {
  if (auto guardada = c.CatalogoGuardado().PorOid(oid)) return *guardada;
  return RelerTabelaPorOid(c, oid);
}

std::optional<InfoTabela> RelerTabelaPorOid(TConexao& c, unsigned oid) {
  return LerEGuardarCatalogo(c, QStringLiteral("c.oid = $1::oid"), QString::number(oid));
}

std::vector<Tabela::IndexDef> LerIndices(TConexao& c, unsigned oid) {
  ResultadoPg r = ExecutarPg(c, QStringLiteral(
      "select ic.relname, i.indisprimary, i.indisunique,"
      " (select string_agg(a.attname, ';' order by k.n) from unnest(i.indkey::int2[]) with ordinality k(att, n)"
      "  join pg_attribute a on a.attrelid = i.indrelid and a.attnum = k.att) as campos"
      " from pg_index i join pg_class ic on ic.oid = i.indexrelid"
      " where i.indrelid = $1::oid and i.indexprs is null"
      " order by i.indisprimary desc, ic.relname"), {QString::number(oid)});
  std::vector<Tabela::IndexDef> defs;
  for (int i = 0; i < r.Linhas(); ++i) {
    Tabela::IndexDef d;
    d.Name = r.Texto(i, 0);
    d.Primary = r.Texto(i, 1) == QStringLiteral("t");
    d.Unique = r.Texto(i, 2) == QStringLiteral("t");
    d.Fields = r.Texto(i, 3);
    defs.push_back(d);
  }
  return defs;
}
