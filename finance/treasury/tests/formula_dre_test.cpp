// test-label: unit
// The income statement's line formulas over the values computed so far.
#include <gtest/gtest.h>

#include "finance/treasury/formula_dre.h"

namespace {

TEST(FormulaDre, PosicoesSomadasESubtraidas) {
  const QList<Decimal> valores{Decimal(1000), Decimal(400), *Decimal::Ler(u"12,5")};
  struct Caso {
    const char* formula;
    const char* valor;
    bool ausente;
  };
  const Caso casos[] = {
      {"1-2", "600,00", false},
      {"1+2-3", "1.387,50", false},
      {"3", "0,00", false},          // no operator: nothing is read
      {"-1+2", "0,00", true},        // a leading operator reads an empty position
      {"1-4", "1.000,00", true},     // beyond the values: what was computed before stays
      {"1+x", "1.000,00", true},
      {"", "0,00", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.formula);
    const ResultadoFormulaDre r = AvaliarFormulaDre(QString::fromLatin1(c.formula), valores);
    EXPECT_EQ(r.valor.Formatar(2).toStdString(), c.valor);
    EXPECT_EQ(r.posicaoAusente, c.ausente);
  }
}
}  // namespace
