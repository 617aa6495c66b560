// test-label: unit
// The technical sheet's reckoning: a photo's size factor, the days a cost
// centre took and the means of the production days.
#include <gtest/gtest.h>

#include <algorithm>

#include "production/orders/composition/ficha_tecnica.h"

namespace {
using namespace composicao;

TEST(FichaTecnicaCalculo, PhotoFactorFitsTheWidthInWholeHundredths) {
  struct Caso {
    int largura, altura;
    double fator;
  };
  const Caso casos[] = {
      {1000, 800, 0.35},              // 0.5 lowered fifteen hundredths
      {400, 800, 0.625},              // 500 / 800: 250 already fits
      {700, 700, 500.0 / 700 - 0.22}, // 21 steps leave 353 pixels, 22 leave 346
      {350, 100, 500.0 / 350 - 0.43},
      {300, 300, 500.0 / 300 - 0.50}, // exactly 350 wide after 50 steps
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.largura << "x" << c.altura);
    const double s = FatorFoto(c.largura, c.altura);
    EXPECT_NEAR(s, c.fator, 1e-9);
    EXPECT_LE(c.largura * s, 350 + 1e-9);
    if (s < 500.0 / std::max(c.largura, c.altura))
      EXPECT_GT(c.largura * (s + 0.01), 350 + 1e-9) << "one step fewer would not fit";
  }
  EXPECT_EQ(FatorFoto(0, 0), 0);
}

TEST(FichaTecnicaCalculo, DaysOfACostCentre) {
  const QDate hoje(2024, 6, 3), inicio(2024, 5, 10);
  struct Caso {
    QDate inicio, fim;
    int sitDes, dias;
  };
  const Caso casos[] = {
      {inicio, QDate(2024, 5, 14), 2, 4},  // ended: to its end
      {inicio, {}, 2, 0},                  // no end, finished at the destination
      {inicio, {}, 1, 24},                 // still there: up to today
      {{}, QDate(2024, 5, 14), 0, 0},      // no start: no days
  };
  for (const Caso& c : casos) {
    EntradaCentroCusto e;
    e.inicio = c.inicio, e.fim = c.fim, e.sitDes = c.sitDes;
    EXPECT_EQ(DiasDaEntrada(e, hoje), c.dias) << c.sitDes << " " << c.fim.isValid();
  }
}

TEST(FichaTecnicaCalculo, ArithmeticAndWeightedMeans) {
  EXPECT_EQ(MediaAritmetica({{4, 10}, {8, 30}}), 6);
  EXPECT_EQ(MediaPonderada({{4, 10}, {8, 30}}), 7);
  EXPECT_DOUBLE_EQ(MediaAritmetica({{1, 1}, {2, 1}, {2, 1}}), 1.6667);
  // Weights of a third each, held with four decimals: 0.3333 × (3 + 3 + 4) = 3.333 → 3.
  EXPECT_EQ(MediaPonderada({{3, 1}, {3, 1}, {4, 1}}), 3);
  EXPECT_EQ(MediaAritmetica({}), 0);
  EXPECT_EQ(MediaPonderada({{5, 0}}), 0) << "no pieces, no weights";
}

}  // namespace
