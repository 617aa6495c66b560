#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/extenso/extenso.h"

namespace {
Decimal D(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }
QString TxtExtenso(const char* s) { return QString::fromUtf8(s); }

QString Reais(const char* valor) {
  return NumeroPorExtenso(D(valor), TxtExtenso("REAL"), TxtExtenso("REAIS"), TxtExtenso("CENTAVO"), TxtExtenso("CENTAVOS"), TxtExtenso("M"));
}

TEST(NumeroPorExtenso, Reais) {
  struct Caso {
    const char *valor, *esperado;
  } casos[] = {
      {"0", ""},
      {"1", "UM REAL"},
      {"2", "DOIS REAIS"},
      {"3", "TRÊS REAIS"},
      {"21.21", "VINTE E UM REAIS E VINTE E UM CENTAVOS"},
      {"100", "CEM REAIS"},
      {"105", "CENTO E CINCO REAIS"},
      {"115", "CENTO E QUINZE REAIS"},
      {"125", "CENTO E VINTE E CINCO REAIS"},
      {"1000", "UM MIL REAIS"},
      {"1250", "UM MIL DUZENTOS E CINQUENTA REAIS"},
      {"2000", "DOIS MIL REAIS"},
      {"2005", "DOIS MIL E CINCO REAIS"},
      {"2100", "DOIS MIL E CEM REAIS"},
      {"1000000", "UM MILHÃO DE REAIS"},
      {"2500000", "DOIS MILHÕES E QUINHENTOS MIL REAIS"},
      {"1001000", "UM MILHÃO E UM MIL REAIS"},
      {"1234567", "UM MILHÃO DUZENTOS E TRINTA E QUATRO MIL QUINHENTOS E SESSENTA E SETE REAIS"},
      {"1000000000", "UM BILHÃO DE REAIS"},
      {"2500000000", "DOIS BILHÕES E QUINHENTOS MILHÕES DE REAIS"},
      {"0.01", "UM CENTAVO"},
      {"0.1", "DEZ CENTAVOS"},
      {"0.15", "QUINZE CENTAVOS"},
      {"1.01", "UM REAL E UM CENTAVO"},
      {"1000000.2", "UM MILHÃO DE REAIS E VINTE CENTAVOS"},
      {"999999999999.99",
       "NOVECENTOS E NOVENTA E NOVE BILHÕES NOVECENTOS E NOVENTA E NOVE MILHÕES NOVECENTOS E NOVENTA E NOVE MIL "
       "NOVECENTOS E NOVENTA E NOVE REAIS E NOVENTA E NOVE CENTAVOS"},
  };
  for (const auto& c : casos) EXPECT_EQ(Reais(c.valor), TxtExtenso(c.esperado)) << c.valor;
}

TEST(NumeroPorExtenso, CentavosExatosAcimaDeCemMil) {
  EXPECT_EQ(Reais("123456.78"),
            TxtExtenso("CENTO E VINTE E TRÊS MIL QUATROCENTOS E CINQUENTA E SEIS REAIS E SETENTA E OITO CENTAVOS"));
  EXPECT_EQ(Reais("987654321.99"), TxtExtenso("NOVECENTOS E OITENTA E SETE MILHÕES SEISCENTOS E CINQUENTA E QUATRO MIL "
                                     "TREZENTOS E VINTE E UM REAIS E NOVENTA E NOVE CENTAVOS"));
}

TEST(NumeroPorExtenso, ArredondaAosCentavos) {
  EXPECT_EQ(Reais("1.9999"), TxtExtenso("DOIS REAIS"));
  EXPECT_EQ(Reais("0.005"), TxtExtenso("UM CENTAVO"));
  EXPECT_EQ(Reais("-2"), TxtExtenso("DOIS REAIS"));
}

TEST(NumeroPorExtenso, FemininoEContagens) {
  auto F = [](const char* v) { return NumeroPorExtenso(D(v), {}, {}, {}, {}, TxtExtenso("F")); };
  EXPECT_EQ(F("1"), TxtExtenso("UMA"));
  EXPECT_EQ(F("2"), TxtExtenso("DUAS"));
  EXPECT_EQ(F("21"), TxtExtenso("VINTE E UMA"));
  EXPECT_EQ(F("200"), TxtExtenso("DUZENTAS"));
  EXPECT_EQ(F("2000"), TxtExtenso("DUAS MIL"));
  EXPECT_EQ(F("1000"), TxtExtenso("UM MIL"));
  EXPECT_EQ(F("2000000"), TxtExtenso("DOIS MILHÕES DE"));   // millions stay masculine
  // Only "F" exactly is feminine.
  EXPECT_EQ(NumeroPorExtenso(D("2"), {}, {}, {}, {}, TxtExtenso("f")), TxtExtenso("DOIS"));
  EXPECT_EQ(NumeroPorExtenso(D("3"), TxtExtenso("METRO"), TxtExtenso("METROS"), {}, {}, TxtExtenso("M")), TxtExtenso("TRÊS METROS"));
  EXPECT_EQ(NumeroPorExtenso(D("1"), TxtExtenso("METRO"), TxtExtenso("METROS"), {}, {}, TxtExtenso("M")), TxtExtenso("UM METRO"));
}

TEST(NumeroPorExtenso, ValorGrandeDemais) {
  EXPECT_THROW(Reais("1000000000000"), std::out_of_range);
}

TEST(ValorPorExtenso, FormaDeCheque) {
  struct Caso {
    const char *valor, *esperado;
  } casos[] = {
      {"1", "HUM REAL"},
      {"3", "TRES REAIS"},
      {"1250", "HUM MIL, DUZENTOS E CINQUENTA REAIS"},
      {"0.5", "CINQUENTA CENTAVOS"},
      {"1000", "HUM MIL REAIS"},
      {"2005", "DOIS MIL E CINCO REAIS"},
      {"1000000", "HUM MILHAO DE REAIS"},
      {"1234567", "HUM MILHAO, DUZENTOS E TRINTA E QUATRO MIL, QUINHENTOS E SESSENTA E SETE REAIS"},
      {"1234000", "HUM MILHAO DUZENTOS E TRINTA E QUATRO MIL REAIS"},
      {"2000000000", "DOIS BILHOES DE REAIS"},
      {"1500000000", "HUM BILHAO E QUINHENTOS MILHOES DE REAIS"},
      {"1250.33", "HUM MIL, DUZENTOS E CINQUENTA REAIS E TRINTA E TRES CENTAVOS"},
  };
  for (const auto& c : casos) EXPECT_EQ(ValorPorExtenso(D(c.valor)), TxtExtenso(c.esperado)) << c.valor;
}
}  // namespace
