#include <gtest/gtest.h>

#include "foundation/erros.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"

namespace {
// Sets the session's separators for one test and puts the defaults back.
class Separadores : public ::testing::Test {
protected:
  void TearDown() override { Usar(u',', u'.'); }
  static void Usar(QChar decimal, QChar milhar) {
    SeparadorDecimal = decimal;
    SeparadorMilhar = milhar;
  }
};

Decimal D(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }

TEST_F(Separadores, ConverterRealLeComSeparadoresBrasileiros) {
  struct Caso {
    const char* texto;
    double esperado;
  } casos[] = {
      {"", 0},          {"abc", 0},        {" 1.234,56 ", 1234.56}, {"1 234,5", 1234.5}, {"1.5", 15},
      {"-12,5", -12.5}, {"+3", 3},         {",5", 0.5},             {"1,2,3", 0},        {"1e3", 1000},
      {"12,", 12},      {"1.234.567", 1234567},
  };
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(ConverterReal(QString::fromUtf8(c.texto)), c.esperado) << c.texto;
}

TEST_F(Separadores, ConverterMoedaFicaExataEmValoresGrandes) {
  EXPECT_EQ(ConverterMoeda(QStringLiteral("123.456.789,01")), D("123456789.01"));
  EXPECT_EQ(ConverterMoeda(QStringLiteral(" 1.234,56 ")), D("1234.56"));
  EXPECT_EQ(ConverterMoeda(QStringLiteral("-0,0001")), D("-0.0001"));
  EXPECT_EQ(ConverterMoeda(QString()), Decimal());
  EXPECT_EQ(ConverterMoeda(QStringLiteral("R$ 10")), Decimal());
  EXPECT_EQ(ConverterMoeda(QStringLiteral("99999999999999999999")), Decimal());   // out of range: 0
}

TEST_F(Separadores, SeparadoresVemDaConfiguracao) {
  Usar(u'.', u',');
  EXPECT_DOUBLE_EQ(ConverterReal(QStringLiteral("1,234.5")), 1234.5);
  EXPECT_EQ(ConverterMoeda(QStringLiteral("1,234.56")), D("1234.56"));
  // No thousands separator: a "." in a comma locale is not a number.
  Usar(u',', QChar());
  EXPECT_DOUBLE_EQ(ConverterReal(QStringLiteral("1.5")), 0);
  EXPECT_EQ(ConverterMoeda(QStringLiteral("1 234,5")), D("1234.5"));
  EXPECT_EQ(SegundosParaHora(3600 * 1000), QStringLiteral("1000:00:00"));
}

TEST(ArredondarValor, MeioSeAfastaDoZero) {
  struct Caso {
    const char *valor, *esperado;
  } casos[] = {{"10.0049", "10"},  {"10.0051", "10.01"}, {"10.005", "10.01"},
               {"-10.005", "-10.01"}, {"2.345", "2.35"}, {"123456.785", "123456.79"}};
  for (const auto& c : casos) EXPECT_EQ(ArredondarValor(D(c.valor)), D(c.esperado)) << c.valor;
}

TEST(ConverterInteiro, SoInteirosDe32Bits) {
  EXPECT_EQ(ConverterInteiro(QStringLiteral("42")), 42);
  EXPECT_EQ(ConverterInteiro(QStringLiteral("-7")), -7);
  EXPECT_EQ(ConverterInteiro(QStringLiteral(" 12 ")), 12);
  EXPECT_EQ(ConverterInteiro(QString()), 0);
  EXPECT_EQ(ConverterInteiro(QStringLiteral("1,5")), 0);
  EXPECT_EQ(ConverterInteiro(QStringLiteral("3000000000")), 0);
}

TEST(VerificarInteiro, PrimeiroCaractereEInteiroInteiro) {
  EXPECT_TRUE(VerificarInteiro(QStringLiteral("+12")));
  EXPECT_TRUE(VerificarInteiro(QStringLiteral("-0")));
  EXPECT_FALSE(VerificarInteiro(QStringLiteral(" 12")));
  EXPECT_FALSE(VerificarInteiro(QStringLiteral("12a")));
  EXPECT_FALSE(VerificarInteiro(QString()));
  EXPECT_FALSE(VerificarInteiro(QStringLiteral("-")));
}

TEST_F(Separadores, VerificarNumero) {
  EXPECT_TRUE(VerificarNumero(QStringLiteral(" 1.234,56 ")));
  EXPECT_TRUE(VerificarNumero(QStringLiteral(",5")));
  EXPECT_TRUE(VerificarNumero(QStringLiteral("-3")));
  EXPECT_FALSE(VerificarNumero(QStringLiteral("1.234")));   // grouping alone is not dropped
  EXPECT_FALSE(VerificarNumero(QStringLiteral("abc")));
  EXPECT_FALSE(VerificarNumero(QString()));
  Usar(u'.', u',');
  EXPECT_TRUE(VerificarNumero(QStringLiteral(".5")));
  EXPECT_TRUE(VerificarNumero(QStringLiteral("1,234.5")));
}

TEST(ValorAbsoluto, SemSinal) {
  EXPECT_DOUBLE_EQ(ValorAbsoluto(-2.5), 2.5);
  EXPECT_DOUBLE_EQ(ValorAbsoluto(2.5), 2.5);
}

TEST(MontarMascaraNumero, GuardaOsUltimosCaracteres) {
  EXPECT_EQ(MontarMascaraNumero(QStringLiteral("10.2")), QStringLiteral("###,##0.00"));
  EXPECT_EQ(MontarMascaraNumero(QStringLiteral("15.4")), QStringLiteral("##,###,##0.0000"));
  EXPECT_EQ(MontarMascaraNumero(QStringLiteral("30.2")), QStringLiteral("###,###,###,##0.00"));
  EXPECT_THROW(MontarMascaraNumero(QStringLiteral("10")), EConvertError);
}

TEST_F(Separadores, SegundosParaHora) {
  EXPECT_EQ(SegundosParaHora(0), QStringLiteral("00:00:00"));
  EXPECT_EQ(SegundosParaHora(3661), QStringLiteral("01:01:01"));
  EXPECT_EQ(SegundosParaHora(36 * 3600 + 59), QStringLiteral("36:00:59"));
  EXPECT_EQ(SegundosParaHora(3600 * 1234), QStringLiteral("1.234:00:00"));
}
}  // namespace
