#include "foundation/db/parametros_sql.h"

#include <gtest/gtest.h>

namespace {

TEST(ParametrosSql, NomesViramPosicoesEOQueNaoEParametroFicaComoEsta) {
  struct {
    const char* sql;
    const char* esperado;
    QStringList nomes;
  } casos[] = {
      {"select * from t where a = :cod and b = :Nome", "select * from t where a = $1 and b = $2", {"cod", "Nome"}},
      {"select :x, :X, :y", "select $1, $1, $2", {"x", "y"}},
      {"select a::text from t where b = :b", "select a::text from t where b = $1", {"b"}},
      {"select ':nao' , \":nem\" from t where c = :c", "select ':nao' , \":nem\" from t where c = $1", {"c"}},
      {"select 'it''s :x' || :y", "select 'it''s :x' || $1", {"y"}},
      {"select E'a\\' :x' , :y", "select E'a\\' :x' , $1", {"y"}},
      {"select 1 -- :comentario\n, :z", "select 1 -- :comentario\n, $1", {"z"}},
      {"select /* :a /* :b */ */ :c", "select /* :a /* :b */ */ $1", {"c"}},
      {"select $$ :dentro $$, $t$ :d $t$, :fora", "select $$ :dentro $$, $t$ :d $t$, $1", {"fora"}},
      {"select '12:30:00'::time, :h", "select '12:30:00'::time, $1", {"h"}},
  };
  for (const auto& c : casos) {
    SqlComParametros r = TraduzirParametros(QString::fromUtf8(c.sql));
    EXPECT_EQ(r.texto, QString::fromUtf8(c.esperado)) << c.sql;
    EXPECT_EQ(r.nomes, c.nomes) << c.sql;
  }
}

}  // namespace
