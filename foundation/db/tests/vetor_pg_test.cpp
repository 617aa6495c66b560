// test-label: db
// Lists bound as one array value: the server reads back every element as
// it was, quotes, backslashes, commas and the word NULL included.
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/resultado.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/db/vetor_pg.h"
#include "testsupport/banco_teste.h"

namespace {

class VetorPgTeste : public BancoTesteVazio {};

TEST_F(VetorPgTeste, TextosVoltamComoForam) {
  const std::vector<std::optional<QString>> textos{QStringLiteral("a\"b"), QStringLiteral("c\\d"), std::nullopt,
                                                   QStringLiteral("NULL"), QStringLiteral("x,y"), QString()};
  const ResultadoPg r = ExecutarPg(*conexao,
                                   QStringLiteral("select coalesce(t, '<nulo>') from unnest($1::text[]) "
                                                  "with ordinality as a(t, n) order by n"),
                                   {VetorTextosPg(textos)});
  ASSERT_EQ(r.Linhas(), 6);
  const char* esperados[] = {"a\"b", "c\\d", "<nulo>", "NULL", "x,y", ""};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(r.Texto(i, 0), QString::fromUtf8(esperados[i])) << i;
}

TEST_F(VetorPgTeste, NumerosEListaVazia) {
  const auto soma = [this](const QString& vetor) {
    return ExecutarPg(*conexao, QStringLiteral("select coalesce(sum(n), 0) from unnest($1::integer[]) n"), {vetor})
        .Texto(0, 0);
  };
  EXPECT_EQ(soma(VetorPg(QList<int>{3, -1, 40})), "42");
  EXPECT_EQ(soma(VetorPg(QStringList{"7", "8"})), "15");
  EXPECT_EQ(soma(VetorPg(QList<int>{})), "0");
  EXPECT_EQ(soma(VetorInteirosDigitados(" 1, 5,,9 ")), "15");
  EXPECT_EQ(soma(VetorInteirosDigitados("2, X' or '1'='1, 3)")), "2") << "what is not a number is dropped";
}

}  // namespace
