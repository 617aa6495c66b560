// "%n" and "%.2f" in extended precision with the session's separators.
#include "foundation/texto/formato_n.h"

#include <gtest/gtest.h>

#include "foundation/sessao/sessao.h"

namespace {
// The session's separators for one test, put back afterwards.
struct SeparadoresFormatoN {
  SeparadoresFormatoN(QChar decimal, QChar milhar) : d_(SeparadorDecimal), m_(SeparadorMilhar) {
    SeparadorDecimal = decimal;
    SeparadorMilhar = milhar;
  }
  ~SeparadoresFormatoN() {
    SeparadorDecimal = d_;
    SeparadorMilhar = m_;
  }
  QChar d_, m_;
};
}  // namespace

struct CasoFormato {
  long double valor;
  int largura;
  const char* n;
  const char* f2;
};

class FormatoNumero : public ::testing::TestWithParam<CasoFormato> {};

TEST_P(FormatoNumero, DuasCasasComSeparadoresDaSessao) {
  SeparadoresFormatoN s(u',', u'.');
  const CasoFormato& c = GetParam();
  EXPECT_EQ(FormatoN(c.valor, c.largura), QString::fromUtf8(c.n));
  EXPECT_EQ(FormatoF2(c.valor), QString::fromUtf8(c.n).remove(u'.').trimmed());
  EXPECT_EQ(FormatoF2(c.valor), QString::fromUtf8(c.f2));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormatoNumero,
    ::testing::Values(CasoFormato{1334.5L, 0, "1.334,50", "1334,50"}, CasoFormato{0, 0, "0,00", "0,00"},
                      CasoFormato{-0.001L, 0, "0,00", "0,00"},            // no "-0,00"
                      CasoFormato{0.125L, 0, "0,13", "0,13"},             // halves away from zero
                      CasoFormato{-2.675L, 0, "-2,68", "-2,68"},
                      CasoFormato{1234567.891L, 0, "1.234.567,89", "1234567,89"},
                      CasoFormato{10000, 0, "10.000,00", "10000,00"},
                      CasoFormato{12.5L, 9, "    12,50", "12,50"},
                      CasoFormato{123456789.0L, 5, "123.456.789,00", "123456789,00"}));

TEST(FormatoNumero, SemAgrupamentoQuandoASessaoNaoAgrupa) {
  SeparadoresFormatoN s(u'.', QChar());
  EXPECT_EQ(FormatoN(1234.5L), "1234.50");
}

struct CasoLeitura {
  const char* texto;
  bool ok;
  long double valor;
};

class LeituraNumero : public ::testing::TestWithParam<CasoLeitura> {};

TEST_P(LeituraNumero, LeOQueOVisorMostra) {
  SeparadoresFormatoN s(u',', u'.');
  const CasoLeitura& c = GetParam();
  long double v = -1;
  EXPECT_EQ(LerNumeroLongo(QString::fromUtf8(c.texto), v), c.ok) << c.texto;
  if (c.ok) {
    EXPECT_EQ(v, c.valor) << c.texto;
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, LeituraNumero,
                         ::testing::Values(CasoLeitura{"1.234,50", true, 1234.5L}, CasoLeitura{"0,5", true, 0.5L},
                                           CasoLeitura{"12,", true, 12}, CasoLeitura{",5", true, 0.5L},
                                           CasoLeitura{"-3", true, -3}, CasoLeitura{"", false, 0},
                                           CasoLeitura{",", false, 0}, CasoLeitura{"1e5", false, 0},
                                           CasoLeitura{"abc", false, 0}));

// An exact amount of four places is rounded as a decimal: 1,5750 is not
// exact in binary (1,57499...) and would print 1,57 through a double.
TEST(FormatoNumero, DecimalArredondadoAntesDeImprimir) {
  SeparadoresFormatoN s(u',', u'.');
  const struct {
    const char* valor;
    int largura;
    const char* esperado;
  } casos[] = {
      {"1.575", 0, "1,58"},        {"-1.575", 0, "-1,58"},      {"1.5749", 0, "1,57"},
      {"1234.005", 10, "  1.234,01"}, {"0.0049", 0, "0,00"},   {"-0.0049", 0, "0,00"},
  };
  for (const auto& c : casos) {
    const std::optional<Decimal> v = Decimal::LerSimples(QString::fromLatin1(c.valor));
    ASSERT_TRUE(v.has_value()) << c.valor;
    EXPECT_EQ(FormatoNDecimal(*v, c.largura), QString::fromLatin1(c.esperado)) << c.valor;
  }
}
