#include <gtest/gtest.h>

#include "foundation/datas/calendario.h"

namespace {
TEST(Calendario, PartesDaData) {
  const QDate d(2019, 3, 5);
  EXPECT_EQ(RetornaDia(d), 5);
  EXPECT_EQ(RetornaMes(d), 3);
  EXPECT_EQ(RetornaAno(d), 2019);
}

TEST(DiasDoMes, RegraGregoriana) {
  struct Caso {
    int anterior;
    QDate data;
    int dias;
  } casos[] = {
      {0, QDate(2019, 2, 10), 28}, {0, QDate(2024, 2, 1), 29}, {0, QDate(2100, 2, 1), 28},
      {0, QDate(2000, 2, 1), 29},  {0, QDate(2019, 4, 30), 30}, {0, QDate(2019, 12, 31), 31},
      {1, QDate(2019, 1, 15), 31}, {1, QDate(2024, 3, 1), 29},  {1, QDate(2019, 5, 31), 30},
  };
  for (const auto& c : casos)
    EXPECT_EQ(DiasDoMes(c.anterior, c.data), c.dias) << c.data.toString().toStdString() << " " << c.anterior;
}

TEST(DiaNoMesmoMes, FevereiroLevaAoUltimoDia) {
  struct Caso {
    QDate data;
    int dia;
    QDate esperada;
  } casos[] = {
      {QDate(2026, 2, 10), 30, QDate(2026, 2, 28)}, {QDate(2024, 2, 10), 30, QDate(2024, 2, 29)},
      {QDate(2026, 2, 10), 28, QDate(2026, 2, 28)}, {QDate(2026, 3, 10), 30, QDate(2026, 3, 30)},
      {QDate(2026, 4, 10), 5, QDate(2026, 4, 5)},
  };
  for (const auto& c : casos)
    EXPECT_EQ(DiaNoMesmoMes(c.data, c.dia), c.esperada) << c.data.toString().toStdString() << " " << c.dia;
}

TEST(Calendario, DiaDaSemanaComecaNoDomingo) {
  const char* esperados[] = {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SAB"};
  const QDate domingo(2019, 3, 3);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(RetornaDiaSemana(domingo.addDays(i)), QString::fromLatin1(esperados[i]));
}

TEST(Calendario, NomeDoMes) {
  const QDate d(2019, 3, 5);
  EXPECT_EQ(RetornaNomeMes(1, d), QStringLiteral("janeiro"));
  EXPECT_EQ(RetornaNomeMes(0, d), QString::fromUtf8("março"));
  EXPECT_EQ(RetornaNomeMes(12, d), QStringLiteral("dezembro"));
  EXPECT_EQ(RetornaNomeMes(13, d), QString());
}
}  // namespace
