// test-label: unit
// The nightly cash export runs only in the minute 22:30 of the program's
// clock, never over itself, and not at all while nobody installed it.
#include "shell/exportacao_noturna.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include "foundation/relogio.h"

namespace {
class ExportacaoNoturna : public ::testing::Test {
protected:
  void TearDown() override {
    DefinirExportacaoCaixaSilenciosa(nullptr);
    Relogio::DefinirAgora(nullptr);
  }
  void Hora(int h, int m, int s) {
    Relogio::DefinirAgora([=] { return QDateTime(QDate(2026, 12, 13), QTime(h, m, s)); });
  }
};

TEST_F(ExportacaoNoturna, SoNoMinutoDasVinteEDuasETrinta) {
  int execucoes = 0;
  DefinirExportacaoCaixaSilenciosa([&] { ++execucoes; });
  const struct { int h, m, s; bool roda; } casos[] = {
      {22, 29, 59, false}, {22, 30, 0, true}, {22, 30, 59, true}, {22, 31, 0, false}, {10, 30, 0, false},
  };
  for (const auto& c : casos) {
    Hora(c.h, c.m, c.s);
    const int antes = execucoes;
    EXPECT_EQ(ExportarCaixaNoHorario(), c.roda) << c.h << ":" << c.m << ":" << c.s;
    EXPECT_EQ(execucoes - antes, c.roda ? 1 : 0);
  }
}

TEST_F(ExportacaoNoturna, NaoRodaSobreSiMesmaNemSemExportacao) {
  Hora(22, 30, 10);
  EXPECT_FALSE(ExportarCaixaNoHorario());  // nothing installed
  int execucoes = 0;
  bool aninhada = true;
  DefinirExportacaoCaixaSilenciosa([&] {
    ++execucoes;
    aninhada = ExportarCaixaNoHorario();  // a message handled while it runs
  });
  EXPECT_TRUE(ExportarCaixaNoHorario());
  EXPECT_EQ(execucoes, 1);
  EXPECT_FALSE(aninhada);
  DefinirExportacaoCaixaSilenciosa([] { throw std::runtime_error("falhou"); });
  EXPECT_THROW(ExportarCaixaNoHorario(), std::runtime_error);
  DefinirExportacaoCaixaSilenciosa([&] { ++execucoes; });
  EXPECT_TRUE(ExportarCaixaNoHorario());  // a failed run does not block the next
}
}  // namespace
