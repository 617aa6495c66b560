// test-label: unit
// The composition's arithmetic: per-unit quantities, costs, operation times
// and their study, the cost grid of a reference's variants.
#include <gtest/gtest.h>

#include "foundation/sessao/sessao.h"
#include "production/orders/composition/composicao.h"

namespace {
using namespace composicao;

Decimal D(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }

TEST(ComposicaoCalculo, RecipeQuantityIsDividedByTheReferenceQuantity) {
  struct Caso {
    double receita;
    const char* quaRef;
    const char* esperado;
  };
  const Caso casos[] = {
      {1, "3", "0.333333"},      // six decimals
      {10, "3", "3.33333"},      // six significant digits
      {1000, "3", "333.333"},
      {2, "0", "2"},             // no reference quantity: not divided
      {2, "-1", "2"},
      {1.5, "10", "0.15"},
      {1, "3000000", "0"},       // below the sixth decimal
      {0, "3", "0"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(TextoQuantidade(QuantidadePorUnidade(c.receita, D(c.quaRef))), c.esperado)
        << c.receita << " / " << c.quaRef;
}

TEST(ComposicaoCalculo, CostsOfInputsLinesAndOperations) {
  EXPECT_EQ(CustoUnitarioInsumo(true, D("9"), D("7")), D("7"));
  EXPECT_EQ(CustoUnitarioInsumo(false, D("9"), D("7")), D("9"));
  EXPECT_EQ(CustoLinha(0.333333, D("3")), D("1"));
  EXPECT_EQ(CustoLinha(2.5, D("1.2345")), D("3.0863"));
  // 0.15 h at 50 per hour with 90 % efficiency, plus 2 per unit.
  EXPECT_EQ(CustoOperacao(D("0.15"), D("0.9"), D("50"), D("2")), D("10.3333"));
  // An efficiency of 0 counts as 1.
  EXPECT_EQ(CustoOperacao(D("0.15"), D("0"), D("50"), D("0")), D("7.5"));
  EXPECT_EQ(CustoOperacao(D("0"), D("0"), D("0"), D("1.5")), D("1.5"));
}

TEST(ComposicaoCalculo, AverageCostFallsBackToTheSumWithoutQuantities) {
  EXPECT_EQ(CustoMedio({{2, D("10")}, {3, D("5")}}), D("3"));
  EXPECT_EQ(CustoMedio({{0, D("10")}, {0, D("5")}}), D("15"));
  EXPECT_EQ(CustoMedio({}), D("0"));
}

TEST(ComposicaoCalculo, SecondsAsHoursMinutesAndSeconds) {
  EXPECT_EQ(SegundosToTime(0), "00:00:00");
  EXPECT_EQ(SegundosToTime(3661), "01:01:01");
  EXPECT_EQ(SegundosToTime(360000), "100:00:00");
  EXPECT_EQ(SegundosToTime(1234 * 3600), "1.234:00:00");
  const QChar milhar = SeparadorMilhar;
  SeparadorMilhar = QChar();
  EXPECT_EQ(SegundosToTime(1234 * 3600), "1234:00:00");
  SeparadorMilhar = milhar;
}

TEST(ComposicaoCalculo, TypedTimeStoredAndShownAgain) {
  // 1.5 h typed for a reference quantity of 10.
  const Decimal armazenado = TempoArmazenado(LerTempoDigitado("1,5"), D("10"), false);
  EXPECT_EQ(armazenado, D("0.15"));
  EXPECT_EQ(DuracaoDeHoras(armazenado), "00:09:00");
  EXPECT_EQ(TextoTempoAlteracao(TempoDigitavel(armazenado, D("10"), false), false), "1,5000");
  EXPECT_EQ(TextoTempoAlteracao(D("1.5"), true), "01:30:00");
  // Per batch: kept as typed whatever the reference quantity.
  EXPECT_EQ(TempoArmazenado(D("1.5"), D("10"), true), D("1.5"));
  EXPECT_EQ(TempoDigitavel(D("1.5"), D("10"), true), D("1.5"));
  // No reference quantity: not divided.
  EXPECT_EQ(TempoArmazenado(D("1.5"), D("0"), false), D("1.5"));
}

TEST(ComposicaoCalculo, TypedTimeTexts) {
  struct Caso {
    const char* texto;
    const char* horas;
  };
  const Caso casos[] = {{"1:30", "1.5"},   {"0:0:36", "0.01"}, {"2", "2"},     {"1,25", "1.25"},
                        {"x:30", "0.5"},   {"1:", "1"},        {"", "0"},      {"01:01:01", "1.0169"}};
  for (const Caso& c : casos) EXPECT_EQ(LerTempoDigitado(c.texto), D(c.horas)) << c.texto;
}

TEST(ComposicaoCalculo, ToleranceEnlargesTheTime) {
  EXPECT_EQ(AplicarTolerancia(D("2"), D("10")), D("2.2"));
  EXPECT_EQ(AplicarTolerancia(D("2"), D("0")), D("2"));
}

TEST(ComposicaoCalculo, TimeStudyOfTheElements) {
  const QTime um(0, 1, 0), dois(0, 2, 0), meio(0, 0, 30);
  EXPECT_EQ(TempoDoEstudo({{um, dois}, {meio}}), D("0.0333"));
  // An element without measurements adds nothing.
  EXPECT_EQ(TempoDoEstudo({{um, dois}, {}}), D("0.025"));
  EXPECT_EQ(TempoDoEstudo({}), D("0"));
  EXPECT_EQ(MediaDeTempoDoDetalhe({um, dois}), QTime(0, 1, 30));
  EXPECT_FALSE(MediaDeTempoDoDetalhe({}).isValid());
}

TEST(ComposicaoCalculo, QuantityOfTheDimensionsRoundsEachRow) {
  EXPECT_EQ(QuantidadeDasDimensoes({{D("2"), D("0.5"), D("3"), "tampo"}}), D("3"));
  // 0.33333 × 0.33333 is 0.1111 (four decimals) before the rows add up.
  EXPECT_EQ(QuantidadeDasDimensoes({{D("1"), D("0.3333"), D("0.3333"), ""}, {D("1"), D("0.3333"), D("0.3333"), ""}}),
            D("0.2222"));
  EXPECT_EQ(QuantidadeDasDimensoes({}), D("0"));
}

TEST(ComposicaoCalculo, CostGridBySizeAndColour) {
  const GradeCusto g =
      MontarGradeCusto({{"M", "Azul", D("10")}, {"P", "Azul", D("9")}, {"M", "Branco", D("11")}});
  EXPECT_EQ(g.tamanhos, (QStringList{"M", "P"}));
  EXPECT_EQ(g.cores, (QStringList{"Azul", "Branco"}));
  EXPECT_EQ(g.celulas.at({0, 1}), D("9"));
  EXPECT_EQ(g.celulas.at({1, 0}), D("11"));
  EXPECT_EQ(g.celulas.count({1, 1}), 0u);
}

}  // namespace
