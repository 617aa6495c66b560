// The effective price of a table item and the price made from cost.
#include <gtest/gtest.h>

#include "masterdata/prices/preco.h"

namespace {

Decimal D(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }

struct CasoPrecoCusto {
  const char* nome;
  const char* custo;
  const char* porLuc;
  int modo;
  const char* esperado;  // nullptr: no price
};

TEST(PrecoPeloCusto, MargemMarkupESemPreco) {
  const CasoPrecoCusto casos[] = {
      {"margem", "80", "25", 1, "106.6667"},
      {"markup", "80", "25", 0, "100"},
      {"margem de 100 não dá preço", "80", "100", 1, nullptr},
      {"margem acima de 100", "80", "120", 1, nullptr},
      {"custo zero", "0", "25", 0, nullptr},
      {"custo negativo", "-5", "25", 1, nullptr},
      {"percentual zero", "80", "0", 0, nullptr},
  };
  for (const auto& c : casos) {
    const auto preco = PrecoPeloCusto(D(c.custo), D(c.porLuc), c.modo);
    if (!c.esperado) {
      EXPECT_FALSE(preco.has_value()) << c.nome;
      continue;
    }
    ASSERT_TRUE(preco.has_value()) << c.nome;
    EXPECT_EQ(*preco, D(c.esperado)) << c.nome << ": " << preco->TextoSimples().toStdString();
  }
}

TEST(PrecoEfetivoTabela, PromocaoEReajuste) {
  EXPECT_EQ(PrecoEfetivoTabela(D("20.00"), D("18.00")), D("18"));
  EXPECT_EQ(PrecoEfetivoTabela(D("20.00"), D("0")), D("20"));
  EXPECT_EQ(PrecoEfetivoTabela(D("20.00"), D("-1")), D("20"));
  EXPECT_EQ(PrecoEfetivoTabela(D("100.00"), D("0"), D("10")), D("110"));
  EXPECT_EQ(PrecoEfetivoTabela(D("100.00"), D("50"), D("-10")), D("45"));
}

}  // namespace
