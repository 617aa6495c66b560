// The arithmetic of the bulk value update and of the weight-indexed prices.
#include <gtest/gtest.h>

#include "masterdata/prices/reajuste_valores.h"

namespace {

Decimal DecReajuste(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }

struct CasoReajuste {
  const char* nome;
  RegraReajuste regra;
  const char* percentual;
  ProdutoReajuste produto;
  const char* esperado;
};

TEST(ReajusteValores, RegrasDoReajuste) {
  ProdutoReajuste custo100;
  custo100.ValCus = DecReajuste("100");
  custo100.MarLuc = DecReajuste("50");
  ProdutoReajuste tabela80;
  tabela80.vendaAtual = DecReajuste("80");
  ProdutoReajuste foraDaTabela;   // not in the chosen table: current value 0
  foraDaTabela.vendaProduto = DecReajuste("30");
  ProdutoReajuste semBase = foraDaTabela;
  semBase.temTabelaBase = true;
  ProdutoReajuste naBase = semBase;
  naBase.naTabelaBase = true;
  naBase.vendaBase = DecReajuste("40");
  const CasoReajuste casos[] = {
      {"10% sobre o custo", RegraReajuste::Custo, "10", custo100, "110"},
      {"margem 50 mais 10% sobre o custo", RegraReajuste::MargemMaisCusto, "10", custo100, "165"},
      {"-10% sobre a venda da tabela", RegraReajuste::VendaAtual, "-10", tabela80, "72"},
      {"fora da tabela: zero", RegraReajuste::VendaAtual, "10", foraDaTabela, "0"},
      {"outra tabela sem base: o produto", RegraReajuste::OutraTabela, "10", foraDaTabela, "33"},
      {"fora da tabela base: zero", RegraReajuste::OutraTabela, "10", semBase, "0"},
      {"na tabela base", RegraReajuste::OutraTabela, "5", naBase, "42"},
      {"valor fixo", RegraReajuste::ValorFixo, "10", custo100, "12.5"},
  };
  for (const CasoReajuste& c : casos)
    EXPECT_EQ(NovoValorReajuste(c.regra, DecReajuste(c.percentual), DecReajuste("12.5"), c.produto).TextoSimples(),
              QString::fromLatin1(c.esperado))
        << c.nome;
}

TEST(ReajusteValores, ProdutoArredondaEmpateParaOPar) {
  EXPECT_EQ(MultiplicarReajuste(DecReajuste("0.0001"), DecReajuste("0.5")).TextoSimples(), "0");
  EXPECT_EQ(MultiplicarReajuste(DecReajuste("0.0003"), DecReajuste("0.5")).TextoSimples(), "0.0002");
  EXPECT_EQ(MultiplicarReajuste(DecReajuste("-0.0003"), DecReajuste("0.5")).TextoSimples(), "-0.0002");
}

TEST(ReajusteValores, PesoNaDescricaoDoFornecedor) {
  const struct {
    const char* descricao;
    const char* milhar;
    const char* decimal;
    const char* peso;
  } casos[] = {
      {"1.5GR", ".", ",", "1.5"},            // under "." thousands: 1,5
      {"1.5gr pacote", ".", ",", "1.5"},
      {"2,25GR", ",", ".", "2.25"},
      {"3GR 10FT", ".", ",", "0"},            // FT wins, and "3GR 10" is no number
      {"12FT", ".", ",", "12"},
      {"PACOTE 1.5GR", ".", ",", "0"},        // a word first
      {"GR", ".", ",", "0"},
      {"SEM MEDIDA", ".", ",", "0"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(PesoDescricaoFornecedor(c.descricao, c.milhar, c.decimal).TextoSimples(), QString::fromLatin1(c.peso))
        << c.descricao;
  EXPECT_EQ(MultiplicarReajuste(DecReajuste("100"), PesoDescricaoFornecedor("1.5GR", ".", ",")).TextoSimples(), "150");
}

}  // namespace
