#include "foundation/decimal.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

// One row per case: the text, its notation, and what it reads as (raw value
// scaled by 10,000) or nullopt for a bad text; then how it formats.
struct CasoLeitura {
  const char* texto;
  bool brasileiro;
  std::optional<std::int64_t> bruto;
};

const CasoLeitura casosLeitura[] = {
    {"1.234,56", true, 12345600},
    {"1.234.567,8901", true, 12345678901},
    {"-0,5", true, -5000},
    {"+3", true, 30000},
    {"  12,3  ", true, 123000},
    {",5", true, 5000},
    {"0,00005", true, 1},          // a half in the fifth decimal rounds away
    {"-0,00005", true, -1},
    {"0,000049999", true, 0},
    {"1,99995", true, 20000},
    {"1234,5", true, 12345000},    // no separator at all is fine
    {"1.5", true, std::nullopt},   // a dot must start a group of three
    {"12.34,5", true, std::nullopt},
    {"1..234", true, std::nullopt},
    {"1,2,3", true, std::nullopt},
    {"abc", true, std::nullopt},
    {"", true, std::nullopt},
    {"-", true, std::nullopt},
    {"1 234", true, std::nullopt},
    {"99999999999999999999", true, std::nullopt},  // beyond 64 bits
    {"1234.5678", false, 12345678},
    {"-0.5", false, -5000},
    {"3", false, 30000},
    {"2.00015", false, 20002},
    {"-2.00015", false, -20002},
    {"1,5", false, std::nullopt},
    {"1.2.3", false, std::nullopt},
    {"922337203685477.5807", false, std::numeric_limits<std::int64_t>::max()},
    {"922337203685477.5808", false, std::nullopt},
};

TEST(Decimal, LeituraTabela) {
  for (const auto& c : casosLeitura) {
    auto d = c.brasileiro ? Decimal::Ler(QString::fromUtf8(c.texto))
                          : Decimal::LerSimples(QString::fromUtf8(c.texto));
    ASSERT_EQ(d.has_value(), c.bruto.has_value()) << c.texto;
    if (d) {
      EXPECT_EQ(d->Bruto(), *c.bruto) << c.texto;
    }
  }
}

struct CasoFormato {
  std::int64_t bruto;
  int casas;
  bool milhar;
  const char* esperado;
};

const CasoFormato casosFormato[] = {
    {12345600, 2, true, "1.234,56"},
    {12345678, 4, true, "1.234,5678"},
    {12345678, 2, false, "1234,57"},
    {-12345678, 2, true, "-1.234,57"},
    {-50, 2, true, "-0,01"},        // -0,005 rounds away from zero
    {-49, 2, true, "0,00"},         // rounds to zero: no sign
    {1234567890000, 0, true, "123.456.789"},
    {5000, 0, true, "1"},           // 0,5 -> 1
    {-5000, 0, true, "-1"},
    {0, 2, true, "0,00"},
    {9990000, 2, true, "999,00"},
    {std::numeric_limits<std::int64_t>::min(), 4, true, "-922.337.203.685.477,5808"},
};

TEST(Decimal, FormatoTabela) {
  for (const auto& c : casosFormato)
    EXPECT_EQ(Decimal::DeBruto(c.bruto).Formatar(c.casas, c.milhar), QString::fromUtf8(c.esperado))
        << c.bruto;
}

TEST(Decimal, TextoSimplesVoltaAoMesmoValor) {
  const std::pair<std::int64_t, const char*> casos[] = {
      {12345678, "1234.5678"}, {125000, "12.5"}, {30000, "3"}, {-5000, "-0.5"}, {0, "0"}, {1, "0.0001"},
      {-1, "-0.0001"}, {-120000, "-12"}, {1000, "0.1"}};
  for (const auto& [bruto, texto] : casos) {
    EXPECT_EQ(Decimal::DeBruto(bruto).TextoSimples(), QString::fromUtf8(texto));
    EXPECT_EQ(Decimal::LerSimples(QString::fromUtf8(texto))->Bruto(), bruto);
  }
}

TEST(Decimal, ArredondarMetadesParaLongeDoZeroETruncar) {
  struct {
    std::int64_t bruto;
    int casas;
    std::int64_t arredondado, truncado;
  } casos[] = {
      {12350, 2, 12400, 12300},    // 1,235 -> 1,24 / 1,23
      {-12350, 2, -12400, -12300},
      {12349, 2, 12300, 12300},
      {25000, 0, 30000, 20000},    // 2,5 -> 3 / 2
      {-25000, 0, -30000, -20000},
      {12345, 4, 12345, 12345},
      {12345, 3, 12350, 12340},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Decimal::DeBruto(c.bruto).Arredondar(c.casas).Bruto(), c.arredondado) << c.bruto;
    EXPECT_EQ(Decimal::DeBruto(c.bruto).Truncar(c.casas).Bruto(), c.truncado) << c.bruto;
  }
}

TEST(Decimal, AritmeticaArredondaProdutosEQuocientes) {
  auto D = [](const char* t) { return *Decimal::LerSimples(QString::fromUtf8(t)); };
  EXPECT_EQ(D("1.5") + D("2.25"), D("3.75"));
  EXPECT_EQ(D("1.5") - D("2.25"), D("-0.75"));
  EXPECT_EQ(D("0.0001") * D("0.5"), D("0.0001"));     // 0,00005 away from zero
  EXPECT_EQ(D("-0.0001") * D("0.5"), D("-0.0001"));
  EXPECT_EQ(D("0.0001") * D("0.4999"), D("0"));
  EXPECT_EQ(D("10") / D("3"), D("3.3333"));
  EXPECT_EQ(D("20") / D("3"), D("6.6667"));
  EXPECT_EQ(D("-20") / D("3"), D("-6.6667"));
  EXPECT_EQ(D("1") / D("-8"), D("-0.125"));
  EXPECT_EQ(D("123456789.1234") * D("1000"), D("123456789123.4"));
  EXPECT_LT(D("-1"), D("0.0001"));
  EXPECT_GT(D("2"), D("1.9999"));
  EXPECT_EQ(Decimal(7), D("7"));
}

TEST(Decimal, DeDoubleLeOValorComoEscrito) {
  EXPECT_EQ(Decimal::DeDouble(1.00005).Bruto(), 10001);   // 1.00005 is not exact in binary
  EXPECT_EQ(Decimal::DeDouble(-1.00005).Bruto(), -10001);
  EXPECT_EQ(Decimal::DeDouble(0.1 + 0.2).Bruto(), 3000);
  EXPECT_EQ(Decimal::DeDouble(1234.5678).Bruto(), 12345678);
  EXPECT_DOUBLE_EQ(Decimal::DeBruto(12345678).ParaDouble(), 1234.5678);
}

TEST(Decimal, EstouroEDivisaoPorZeroLevantamErro) {
  const Decimal max = Decimal::DeBruto(std::numeric_limits<std::int64_t>::max());
  const Decimal min = Decimal::DeBruto(std::numeric_limits<std::int64_t>::min());
  EXPECT_THROW(max + Decimal::DeBruto(1), std::overflow_error);
  EXPECT_THROW(min - Decimal::DeBruto(1), std::overflow_error);
  EXPECT_THROW(-min, std::overflow_error);
  EXPECT_THROW(max * Decimal(2), std::overflow_error);
  EXPECT_THROW(max / Decimal::DeBruto(1), std::overflow_error);
  EXPECT_THROW(max.Arredondar(0), std::overflow_error);
  EXPECT_THROW(Decimal(1) / Decimal(0), std::domain_error);
  EXPECT_THROW(Decimal::DeDouble(1e300), std::overflow_error);
  Decimal acumulado = max;
  EXPECT_THROW(acumulado += Decimal(1), std::overflow_error);
  EXPECT_EQ(acumulado, max);
}

}  // namespace
