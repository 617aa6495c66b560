#include <gtest/gtest.h>

#include "foundation/datas/datas.h"
#include "foundation/erros.h"
#include "foundation/relogio.h"

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }

TEST(ConverterData, JanelaDeAnosDeDoisDigitos) {
  struct Caso {
    const char* texto;
    QDate esperada;
  } casos[] = {
      {"05/03/19", QDate(2019, 3, 5)},  {"05/03/85", QDate(2085, 3, 5)},   {"05/03/95", QDate(1995, 3, 5)},
      {"05/03/00", QDate(2000, 3, 5)},  {"05/03/89", QDate(2089, 3, 5)},   {"05/03/90", QDate(1990, 3, 5)},
      {"5/3/85", QDate(2085, 3, 5)},    {"05/03/1985", QDate(1985, 3, 5)}, {"29/02/2024", QDate(2024, 2, 29)},
      {" 01/12/2020 ", QDate(2020, 12, 1)},
  };
  for (const auto& c : casos) EXPECT_EQ(ConverterData(T(c.texto)), c.esperada) << c.texto;
}

TEST(ConverterData, SemAnoEDoAnoCorrente) {
  Relogio::DefinirAgora([] { return QDateTime(QDate(2031, 6, 10), QTime(9, 0)); });
  EXPECT_EQ(ConverterData(T("05/03")), QDate(2031, 3, 5));
  Relogio::DefinirAgora({});
}

TEST(ConverterData, TextoInvalidoLevantaErroDeConversao) {
  for (const char* t : {"", "abc", "31/02/2019", "05-03-2019", "05/13/2019", "1/2/3/4", "00/01/2019", "05/03/2019x"})
    EXPECT_THROW(ConverterData(T(t)), EConvertError) << t;
}

TEST(FormatarDataSql, ReescreveEAspas) {
  EXPECT_EQ(FormatarDataSql(T("5/3/2019"), 0), T("05/03/2019"));
  EXPECT_EQ(FormatarDataSql(T("05/03/19"), 1), T("'05/03/2019'"));
  EXPECT_THROW(FormatarDataSql(T("x"), 1), EConvertError);
}

TEST(ValidarData, MascaraVaziaEDatasInvalidas) {
  EXPECT_TRUE(ValidarData(T("05/03/2019")));
  EXPECT_TRUE(ValidarData(T("5/3/19")));
  EXPECT_FALSE(ValidarData(T("  /  /    ")));
  EXPECT_FALSE(ValidarData(T("05/ 3/2019")));
  EXPECT_FALSE(ValidarData(T(" 5/03/2019")));
  EXPECT_FALSE(ValidarData(T("00/03/2019")));
  EXPECT_FALSE(ValidarData(T("31/04/2019")));
  EXPECT_FALSE(ValidarData(T("05032019")));
  EXPECT_FALSE(ValidarData(QString()));
}

TEST(ValidarHora, HorasEMinutos) {
  EXPECT_TRUE(ValidarHora(T("08:30")));
  EXPECT_TRUE(ValidarHora(T("23:59:59")));
  EXPECT_FALSE(ValidarHora(T("24:00")));
  EXPECT_FALSE(ValidarHora(T("08 :30")));
  EXPECT_FALSE(ValidarHora(T("0830")));
  EXPECT_FALSE(ValidarHora(T("  :  ")));
}

TEST(ValidarDataHora, DataComOuSemHora) {
  EXPECT_TRUE(ValidarDataHora(T("05/03/2019 08:30")));
  EXPECT_TRUE(ValidarDataHora(T("05/03/2019")));
  EXPECT_FALSE(ValidarDataHora(T("05/  /2019 08:30")));
  EXPECT_FALSE(ValidarDataHora(T("05/03/2019 25:00")));
  EXPECT_FALSE(ValidarDataHora(T("08:30")));
}
}  // namespace
