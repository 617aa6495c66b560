// The effective price of a table item and the price made from cost.
#include <gtest/gtest.h>

#include "foundation/db/tests/qstring_gtest.h"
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

namespace {

struct CasoValorVenda {
  const char* nome;
  const char* custo;
  const char* marLuc;
  int modo;
  const char* esperado;  // nullptr: refused, the sale value stays
};

TEST(ValorVendaPeloCusto, MargemMarkupERecusaDaMargemDeCem) {
  const CasoValorVenda casos[] = {
      {"margem", "100", "30", 1, "142.8571"},
      {"markup", "100", "30", 0, "130"},
      {"markup zero fica no custo", "100", "0", 0, "100"},
      {"margem zero fica no custo", "100", "0", 1, "100"},
      {"margem de 100 recusada", "100", "100", 1, nullptr},
      {"margem de 150 recusada", "100", "150", 1, nullptr},
      {"markup de 150", "100", "150", 0, "250"},
      {"modo desconhecido é markup", "80", "25", 7, "100"},
  };
  for (const auto& c : casos) {
    const auto valor = ValorVendaPeloCusto(*Decimal::LerSimples(QString::fromLatin1(c.custo)),
                                           *Decimal::LerSimples(QString::fromLatin1(c.marLuc)), c.modo);
    if (!c.esperado) {
      EXPECT_FALSE(valor.has_value()) << c.nome;
      continue;
    }
    ASSERT_TRUE(valor.has_value()) << c.nome;
    EXPECT_EQ(valor->TextoSimples(), QString::fromLatin1(c.esperado)) << c.nome;
  }
}

}  // namespace
