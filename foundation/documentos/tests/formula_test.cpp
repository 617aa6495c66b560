#include <gtest/gtest.h>

#include "foundation/documentos/formula.h"
#include "foundation/erros.h"
#include "foundation/sessao/sessao.h"

namespace {
// Operands "mercador.ValCus" and "mercador.Vazio" of one fake table.
std::optional<QString> Campos(const QString& tabela, const QString& campo) {
  if (tabela.toUpper() != QLatin1String("MERCADOR")) return std::nullopt;
  if (campo.toUpper() == QLatin1String("VALCUS")) return QStringLiteral("12,5");
  if (campo.toUpper() == QLatin1String("VAZIO")) return QStringLiteral("0");
  return std::nullopt;
}

QString F(const char* formula) { return CalcularFormula(QString::fromLatin1(formula), Campos); }

class Formula : public ::testing::Test {
protected:
  void TearDown() override { SeparadorDecimal = u','; }
};

TEST_F(Formula, PrecedenciaEAssociatividade) {
  struct Caso {
    const char *formula, *esperado;
  } casos[] = {
      {"2-5+1", "-2"},          {"2-5-1", "-4"},        {"8/4/2", "1"},          {"2+3*4", "14"},
      {"(2+3)*4", "20"},        {"(1+2)*(3+4)", "21"},  {"((1+2)*(3+4))-1", "20"}, {"-3+5", "2"},
      {"2*-3", "-6"},           {"-(2+3)", "-5"},       {"1.5*2", "3"},          {"1/4", "0,25"},
      {"10/3", "3,33333333333333"}, {" 2 * ( 3 + 1 ) ", "8"}, {"7", "7"},         {"0-0", "0"},
      {"1000000*1000000*1000", "1E15"}, {"1/100000", "1E-5"},
  };
  for (const auto& c : casos) EXPECT_EQ(F(c.formula), QString::fromUtf8(c.esperado)) << c.formula;
}

TEST_F(Formula, OperandosDeTabelas) {
  EXPECT_EQ(F("mercador.ValCus*2"), QStringLiteral("25"));
  EXPECT_EQ(F("MERCADOR.valcus*1.1"), QStringLiteral("13,75"));
  EXPECT_EQ(F("mercador.ValCus"), QStringLiteral("12,5"));
  EXPECT_EQ(F("mercador.Vazio+1"), QStringLiteral("1"));
}

TEST_F(Formula, OperandoQueNaoENumeroLevantaErroDeConversao) {
  for (const char* f : {"mercador.Outro*2", "x+1", "2+", "(2+3", "2+3)", "(1)(2)", "", "1/0", "2 3"})
    EXPECT_THROW(F(f), EConvertError) << f;
}

TEST_F(Formula, SeparadorDecimalPonto) {
  SeparadorDecimal = u'.';
  EXPECT_EQ(F("1.5*3"), QStringLiteral("4.5"));
  EXPECT_EQ(CalcularFormula(QStringLiteral("1.5+1"), {}), QStringLiteral("2.5"));
}
}  // namespace
