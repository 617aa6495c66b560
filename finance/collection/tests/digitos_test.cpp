// Check digits of slips: the weighted sums, the fixed-width text and the
// double digit.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "finance/collection/boleto/digitos.h"
#include "foundation/erros.h"

namespace {

const QString kZeroDigitos = QStringLiteral("0");

TEST(DigitosBoleto, Modulo10SomaOsAlgarismosDeCadaProduto) {
  const struct {
    const char* texto;
    const char* esperado;
  } casos[] = {
      {"5", "9"},    // 5 x 2 = 10 adds 1 + 0, not 10 (which would give 0)
      {"19", "0"},   // 1 + 8 + 1 = 10: a multiple of ten gives 0
      {"", "0"},
      {"0019373700000001000500940144816060680935031", "1"},
  };
  for (const auto& c : casos) EXPECT_EQ(Modulo10(QString::fromLatin1(c.texto)), QLatin1String(c.esperado)) << c.texto;
}

TEST(DigitosBoleto, Modulo11NosDoisModos) {
  EXPECT_EQ(Modulo11(QString(), 9, false, QStringLiteral("X")), QLatin1String("X"));
  EXPECT_EQ(Modulo11(QString(), 9, true, QStringLiteral("X")), QLatin1String("0"));
  EXPECT_EQ(Modulo11(QString(), 9, false, QStringLiteral("X"), true), QLatin1String("0"));
  // 5 x 2 = 10: remainder 10 is the two-character text, and 11 - 10 = 1.
  EXPECT_EQ(Modulo11(QStringLiteral("5"), 9, true, kZeroDigitos), QLatin1String("10"));
  EXPECT_EQ(Modulo11(QStringLiteral("5"), 9, false, kZeroDigitos), QLatin1String("1"));
  // Weights start again at 2 after the base: "11" with base 2 is 1x2 + 1x2.
  EXPECT_EQ(Modulo11(QStringLiteral("11"), 2, true, kZeroDigitos), QLatin1String("4"));
  EXPECT_EQ(Modulo11(QStringLiteral("11"), 9, true, kZeroDigitos), QLatin1String("5"));
  // Descending weights: remainder mode gives the remainder, 10 gives the substitute.
  // 6 x 9 = 54, remainder 10.
  EXPECT_EQ(Modulo11(QStringLiteral("6"), 9, false, QStringLiteral("X"), true), QLatin1String("X"));
  EXPECT_EQ(Modulo11(QStringLiteral("6"), 9, true, QStringLiteral("X"), true), QLatin1String("10"));
  EXPECT_EQ(Modulo11(QStringLiteral("5"), 9, false, QStringLiteral("X"), true), QLatin1String("1"));
}

TEST(DigitosBoleto, PesosDecrescentesDaoOMesmoDigitoQueBase9ComZero) {
  QRandomGenerator gerador(11);
  for (int i = 0; i < 2000; ++i) {
    QString t;
    const int tamanho = 1 + int(gerador.bounded(44));
    for (int j = 0; j < tamanho; ++j) t += QChar('0' + int(gerador.bounded(10)));
    ASSERT_EQ(Modulo11(t, 9, false, kZeroDigitos, true), Modulo11(t, 9, false, kZeroDigitos)) << t.toStdString();
  }
}

TEST(DigitosBoleto, CaractereQueNaoEDigitoLevantaErroDeConversao) {
  EXPECT_THROW(Modulo10(QStringLiteral("12a")), EConvertError);
  EXPECT_THROW(Modulo11(QStringLiteral("1 2"), 9, false, kZeroDigitos), EConvertError);
  EXPECT_THROW(CalcularDigitoDuplo(QStringLiteral("1.2")), EConvertError);
}

TEST(DigitosBoleto, FormatarTamanhoFixo) {
  const struct {
    const char* texto;
    int tamanho;
    bool esquerda;
    char16_t enchimento;
    const char* esperado;
  } casos[] = {
      {"12345", 3, false, u'0', "345"},       // too long, right-aligned: rightmost kept
      {"12", 5, false, u'0', "00012"},
      {"12345", 3, true, u'0', "123"},
      {"  ab ", 4, true, u'z', "ABZZ"},       // trimmed; a small fill upper-cased
      {"ÃBç", 4, true, u' ', " BC "},         // Ã to a blank, ç to C
      {"Ébano?", 6, true, u'0', "EBANO "},    // É to E, the question mark to a blank
      {"1", 3, false, u'?', "  1"},           // a fill that is no letter or digit is a blank
      {"a@b{c}", 6, true, u' ', "A@B{C}"},
      {"º1", 2, false, u'0', " 1"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FormatarTamanhoFixo(QString::fromUtf8(c.texto), c.tamanho, c.esquerda, QChar(c.enchimento)),
              QString::fromUtf8(c.esperado))
        << c.texto;
}

TEST(DigitosBoleto, DigitoDuploCorrigeOPrimeiroQuandoORestoE1) {
  // The first digit comes to 1, whose remainder is 1: it becomes 2.
  const QString texto = QStringLiteral("71863740776727045578596");
  EXPECT_EQ(CalcularPrimeiroDigito(texto), 1);
  int primeiro = 1;
  EXPECT_EQ(CalcularSegundoDigito(texto, primeiro), 8);
  EXPECT_EQ(primeiro, 2);
  EXPECT_EQ(CalcularDigitoDuplo(texto), QLatin1String("28"));
  // Products above 9 lose 9: 9 x 2 = 18 counts 9; 10 - 9 = 1.
  EXPECT_EQ(CalcularPrimeiroDigito(QStringLiteral("9")), 1);
  EXPECT_EQ(CalcularPrimeiroDigito(QStringLiteral("55")), 4);   // (10 - 9) + 5 = 6
}

}  // namespace
