// The dialog's tax arithmetic: base, effective rate, value and the
// substitution's remainder, forward from the percentage and back from a
// typed base, in four decimals with ties to the even digit.
#include <gtest/gtest.h>

#include <optional>

#include "masterdata/taxes/calculo_imposto.h"

namespace {

Decimal DecCalcImpTeste(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }

struct CasoCalculoImposto {
  const char* nome;
  TipoImpostoCalculo tipo;
  const char *v, *ipi, *p, *a, *d, *m, *ad;
  int s;
  const char* baseDigitada;   // nullptr: forward computation
  const char *base, *porcentagem, *efetiva, *valor, *valorMostrado;
};

const CasoCalculoImposto kCasosCalculoImposto[] = {
    {"aliquota_simples", TipoImpostoCalculo::Icms, "1000", nullptr, "100", "18", "0", "0", "0", 0, nullptr,
     "1000", "100", "18", "180", "180,00"},
    {"diferimento_quatro_casas", TipoImpostoCalculo::Icms, "1000", nullptr, "100", "18", "33.33", "0", "0", 0, nullptr,
     "1000", "100", "12.0006", "120.006", "120,01"},
    {"substituicao_sem_ipi_na_base", TipoImpostoCalculo::IcmsSubstituicao, "1000", nullptr, "100", "12", "0", "40", "18",
     0, nullptr, "1000", "100", "12", "132", "132,00"},
    {"substituicao_desconta_o_proprio_com_s1", TipoImpostoCalculo::IcmsSubstituicao, "1000", "100", "100", "12", "0",
     "40", "18", 1, nullptr, "1100", "100", "12", "145.2", "145,20"},
    {"base_digitada", TipoImpostoCalculo::Icms, "1000", nullptr, "100", "18", "0", "0", "0", 0, "500", "500", "50",
     "18", "90", "90,00"},
    {"icms_com_ipi_e_s1", TipoImpostoCalculo::Icms, "1000", "100", "100", "18", "0", "0", "0", 1, nullptr, "1100", "100",
     "18", "198", "198,00"},
    {"icms_com_ipi_e_s0_nao_soma", TipoImpostoCalculo::Icms, "1000", "100", "100", "18", "0", "0", "0", 0, nullptr,
     "1000", "100", "18", "180", "180,00"},
    {"outro_imposto_nunca_soma_ipi", TipoImpostoCalculo::Outro, "1000", "100", "100", "1.65", "0", "0", "0", 1, nullptr,
     "1000", "100", "1.65", "16.5", "16,50"},
    {"base_digitada_com_ipi", TipoImpostoCalculo::Icms, "1000", "250", "100", "10", "0", "0", "0", 1, "500", "500", "40",
     "10", "50", "50,00"},
    {"base_digitada_na_substituicao_mostra_p_sem_ipi", TipoImpostoCalculo::IcmsSubstituicao, "1000", "250", "100", "12",
     "0", "40", "18", 0, "500", "500", "50", "12", "6", "6,00"},
    {"produto_sem_valor", TipoImpostoCalculo::Icms, "0", nullptr, "100", "18", "0", "0", "0", 0, "100", "100", "0", "18",
     "18", "18,00"},
};

class CalculoImpostoTabela : public ::testing::TestWithParam<CasoCalculoImposto> {};

TEST_P(CalculoImpostoTabela, BaseValorEPorcentagem) {
  const CasoCalculoImposto& c = GetParam();
  EntradaCalculoImposto e;
  e.Tipo = c.tipo;
  e.ValorProduto = DecCalcImpTeste(c.v);
  if (c.ipi) e.ValorIpi = DecCalcImpTeste(c.ipi);
  e.PorcentagemBase = DecCalcImpTeste(c.p);
  e.Aliquota = DecCalcImpTeste(c.a);
  e.Diferimento = DecCalcImpTeste(c.d);
  e.Mva = DecCalcImpTeste(c.m);
  e.AliquotaDestino = DecCalcImpTeste(c.ad);
  e.IpiSomaBase = c.s;
  const ResultadoCalculoImposto r = c.baseDigitada ? CalcularImpostoPelaBase(e, DecCalcImpTeste(c.baseDigitada))
                                                   : CalcularImpostoPelaPorcentagem(e);
  EXPECT_EQ(r.Base, DecCalcImpTeste(c.base)) << r.Base.TextoSimples().toStdString();
  EXPECT_EQ(r.PorcentagemBase, DecCalcImpTeste(c.porcentagem)) << r.PorcentagemBase.TextoSimples().toStdString();
  EXPECT_EQ(r.AliquotaEfetiva, DecCalcImpTeste(c.efetiva)) << r.AliquotaEfetiva.TextoSimples().toStdString();
  EXPECT_EQ(r.ValorImposto, DecCalcImpTeste(c.valor)) << r.ValorImposto.TextoSimples().toStdString();
  EXPECT_EQ(r.ValorImposto.Formatar(2), QString::fromUtf8(c.valorMostrado));
}

INSTANTIATE_TEST_SUITE_P(Casos, CalculoImpostoTabela, ::testing::ValuesIn(kCasosCalculoImposto),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(CalculoImpostoSubstituicao, BaseEBrutoDaSubstituicao) {
  EntradaCalculoImposto e;
  e.Tipo = TipoImpostoCalculo::IcmsSubstituicao;
  e.ValorProduto = Decimal(1000), e.Aliquota = Decimal(12), e.Mva = Decimal(40), e.AliquotaDestino = Decimal(18);
  const ResultadoCalculoImposto r = CalcularImpostoPelaPorcentagem(e);
  EXPECT_EQ(r.BaseSubstituicao, Decimal(1400));
  EXPECT_EQ(r.ValorBrutoSubstituicao, Decimal(252));
}

struct CasoArredondamentoPar { const char *a, *b, *produto, *quociente; };

TEST(CalculoImpostoArredondamento, EmpateVaiAoDigitoPar) {
  const CasoArredondamentoPar casos[] = {
      {"0.0001", "0.5", "0", "0.0002"},     // 0.00005 -> 0.0000; 0.0001 / 0.5 exact
      {"0.0003", "0.5", "0.0002", "0.0006"},   // 0.00015 -> 0.0002
      {"-0.0003", "0.5", "-0.0002", "-0.0006"},
      {"1", "3", "3", "0.3333"},
      {"2", "3", "6", "0.6667"},
      {"0.0001", "8", "0.0008", "0"},          // 0.0000125 -> 0.0000
      {"0.0003", "2", "0.0006", "0.0002"},     // 0.00015 -> 0.0002
      {"0.0005", "2", "0.001", "0.0002"},      // 0.00025 -> 0.0002
      {"5", "0", "0", "0"},                    // no divisor: zero
  };
  for (const auto& c : casos) {
    EXPECT_EQ(MultiplicarPar(DecCalcImpTeste(c.a), DecCalcImpTeste(c.b)), DecCalcImpTeste(c.produto)) << c.a << "*" << c.b;
    EXPECT_EQ(DividirPar(DecCalcImpTeste(c.a), DecCalcImpTeste(c.b)), DecCalcImpTeste(c.quociente)) << c.a << "/" << c.b;
  }
}

}  // namespace
