// The fixed-width fields and the period of the magnetic file.
#include <gtest/gtest.h>

#include "fiscal/sintegra/formato_sintegra.h"
#include "fiscal/sintegra/gerador_sintegra.h"
#include "fiscal/sintegra/meses_sintegra.h"

namespace {

TEST(FormatoSintegra, CamposPorTipo) {
  struct Caso {
    QVariant valor;
    int largura, tipo;
    const char* esperado;
  } casos[] = {
      {QStringLiteral("Açúcar União"), 15, 1, "ACUCAR UNIAO   "},
      {QStringLiteral("texto longo demais"), 5, 1, "TEXTO"},
      {QDate(2025, 1, 31), 6, 3, "310125"},
      {QDate(2025, 1, 31), 8, 3, "31012025"},
      {QDate(2025, 1, 31), 7, 3, ""},
      {QStringLiteral("1234.5"), 10, 4, "0000123450"},
      {QStringLiteral("-3"), 5, 4, "00300"},
      {QStringLiteral("12.345.678/0001-95"), 14, 5, "12345678000195"},
      {QStringLiteral("123.456.789-09"), 14, 5, "00012345678909"},
      {QStringLiteral("123456"), 4, 5, "1234"},
      {QDate(2024, 12, 31), 8, 7, "20241231"},
      {QStringLiteral("x"), 3, 2, ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(sintegra::t(c.valor, c.largura, c.tipo), QString::fromUtf8(c.esperado)) << c.valor.toString().toStdString();
}

TEST(FormatoSintegra, SerieEInscricao) {
  EXPECT_EQ(sintegra::Serie("U"), "000");
  EXPECT_EQ(sintegra::Serie("u"), "000");
  EXPECT_EQ(sintegra::Serie("1"), "001");
  EXPECT_EQ(sintegra::InscricaoOuIsento("", 14), "ISENTO        ");
  EXPECT_EQ(sintegra::InscricaoOuIsento("90.123.456-78", 14), "9012345678    ");
}

TEST(MesesSintegra, PeriodoDoMesInicialEDoNumeroDeMeses) {
  sintegra::Meses m = sintegra::CalcularMeses("01/2025", 1);
  ASSERT_EQ(m.estado, sintegra::Meses::Valido);
  EXPECT_EQ(m.inicio, QDate(2025, 1, 1));
  EXPECT_EQ(m.fim, QDate(2025, 1, 31));
  m = sintegra::CalcularMeses("12/2024", 2);
  EXPECT_EQ(m.fim, QDate(2025, 1, 31));
  // The final month names the file, with its own year.
  EXPECT_EQ(sintegra::NomeArquivo(m.fim), "Sintegra_Janeiro_2025.Txt");
  EXPECT_EQ(sintegra::NomeArquivo(QDate(2025, 3, 31)), QString::fromUtf8("Sintegra_Março_2025.Txt"));
  EXPECT_EQ(sintegra::CalcularMeses("13/2024", 1).estado, sintegra::Meses::MesInvalido);
  EXPECT_EQ(sintegra::CalcularMeses("00/2024", 1).estado, sintegra::Meses::MesInvalido);
  EXPECT_EQ(sintegra::CalcularMeses("0_/____", 1).estado, sintegra::Meses::Incompleto);
  m = sintegra::CalcularMeses("01/25__", 1);
  EXPECT_EQ(m.inicio, QDate(2025, 1, 1));
  m = sintegra::CalcularMeses("02/2024", 1);
  EXPECT_EQ(m.fim, QDate(2024, 2, 29));
}

}  // namespace
