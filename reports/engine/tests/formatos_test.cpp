#include "reports/engine/formatos.h"

#include <gtest/gtest.h>

#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/decimal.h"
#include "foundation/extenso/extenso.h"
#include "foundation/sessao/sessao.h"

namespace {

class Formatos : public ::testing::Test {
protected:
  void SetUp() override {
    decimal_ = SeparadorDecimal;
    milhar_ = SeparadorMilhar;
    SeparadorDecimal = u',';
    SeparadorMilhar = u'.';
  }
  void TearDown() override {
    SeparadorDecimal = decimal_;
    SeparadorMilhar = milhar_;
  }
  QChar decimal_, milhar_;
};

struct Caso {
  const char* formato;
  const char* valor;
  TipoValor tipo;
  const char* esperado;
};

// The format step of a field command, rule by rule.
TEST_F(Formatos, TabelaDosFormatosDosComandos) {
  const Caso casos[] = {
      // numbers by a "%" format, whatever the value's kind
      {"%10.2n", "1234,5", TipoValor::Texto, "  1.234,50"},
      {"%10.2n", "1.234,5", TipoValor::Real, "  1.234,50"},
      {"%.2f", "1234,567", TipoValor::Real, "1234,57"},
      {"%.2n", "1,005", TipoValor::Real, "1,01"},
      {"%.0n", "1234,5", TipoValor::Real, "1.235"},
      {"%n", "-1234567,891", TipoValor::Real, "-1.234.567,89"},
      {"%-8.1f", "2,25", TipoValor::Real, "2,3     "},
      {"%m", "1234,5", TipoValor::Real, "R$ 1.234,50"},
      {"%8.2f kg", "12,5", TipoValor::Real, "   12,50 kg"},
      {"Total: %8.2f", "12,5", TipoValor::Real, "12,5"},   // must begin with "%"
      {"%5.1f%%", "12,34", TipoValor::Real, " 12,3%"},
      {"%.3e", "1234,5", TipoValor::Real, "1,23E+003"},
      {"%g", "0,5", TipoValor::Real, "0,5"},
      {"%10.2n", "abc", TipoValor::Texto, "      0,00"},
      {"%d", "5", TipoValor::Inteiro, "5"},   // no number specifier: unchanged
      // date and time kinds (DATA, HORA, date fields)
      {"dd/mm/yy", "05/03/2024", TipoValor::DataHora, "05/03/24"},
      {"hh:nn", "14:07:09", TipoValor::DataHora, "14:07"},
      {"hh:mm", "14:07:09", TipoValor::DataHora, "14:07"},
      {"dddd, d 'de' mmmm", "01/01/2024", TipoValor::DataHora, "segunda-feira, 1 de janeiro"},
      // a text that is a valid date
      {"mmm/yyyy", "31/01/2024", TipoValor::Texto, "jan/2024"},
      {"ddd dd/mm", "31/12/2023", TipoValor::Memo, "dom 31/12"},
      // amounts in words, syllables, pieces
      {"COPY,3,4", "ABCDEFGH", TipoValor::Texto, "CDEF"},
      {"copy,7,10", "ABCDEFGH", TipoValor::Texto, "GH"},
      {"SILABA,10,2", "o rato roeu a roupa do rei", TipoValor::Texto, "roeu a"},
      {"SILABA,10,4", "o rato roeu a roupa do rei", TipoValor::Texto, "rei"},
      {"SILABA,10,5", "o rato roeu a roupa do rei", TipoValor::Texto, ""},
      // integer padding
      {"000000", "42", TipoValor::Inteiro, "000042"},
      {"   ", "7", TipoValor::AutoInc, "  7"},
      // edit masks on text
      {"00.000.000/0000-00;0;_", "12345678000195", TipoValor::Texto, "12.345.678/0001-95"},
      {"(99) 9999-9999;1;_", "(11) 5555-1234", TipoValor::Texto, "(11) 5555-1234"},
      {">LLL", "abc", TipoValor::Texto, "ABC"},
      {"00000\\-000;0;_", "01310100", TipoValor::Texto, "01310-100"},
      // kinds that are not formatted
      {"000", "12", TipoValor::Memo, "12"},
      {"000", "12,5", TipoValor::Real, "12,5"},
      {"000", "", TipoValor::Inteiro, ""},
      {"", "12", TipoValor::Inteiro, "12"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(AplicarFormatoCampo(QString::fromUtf8(c.formato), QString::fromUtf8(c.valor), c.tipo),
              QString::fromUtf8(c.esperado))
        << c.formato << " / " << c.valor;
}

TEST_F(Formatos, ExtensoDaALinhaPedidaDoValorPorExtenso) {
  const QString palavras = ValorPorExtenso(Decimal::DeBruto(12345600));   // 1.234,56
  ASSERT_GT(palavras.size(), 40);
  const QString linha1 = AplicarFormatoCampo("EXTENSO,40,1", "1.234,56", TipoValor::Real);
  const QString linha2 = AplicarFormatoCampo("EXTENSO,40,2", "1.234,56", TipoValor::Real);
  EXPECT_EQ(linha1.size(), 40);
  // The first line is a beginning of the words (padded with "*" after the
  // last whole word that fits); the second goes on from there.
  const QString corpo1 = QString(linha1).remove(u'*').trimmed();
  EXPECT_TRUE(palavras.startsWith(corpo1)) << linha1.toStdString();
  const QString corpo2 = QString(linha2).remove(u'*').trimmed();
  EXPECT_FALSE(corpo2.isEmpty());
  EXPECT_TRUE(palavras.endsWith(corpo2)) << linha2.toStdString();
}

TEST_F(Formatos, DataHoraComPadroesCompostos) {
  const QDateTime dh(QDate(2024, 3, 5), QTime(15, 4, 9, 7));
  EXPECT_EQ(FormatarDataHora("c", dh), "05/03/2024 15:04:09");
  EXPECT_EQ(FormatarDataHora("c", QDateTime(QDate(2024, 3, 5), QTime(0, 0))), "05/03/2024");
  EXPECT_EQ(FormatarDataHora("ddddd t", dh), "05/03/2024 15:04");
  EXPECT_EQ(FormatarDataHora("h:nn am/pm", dh), "3:04 pm");
  EXPECT_EQ(FormatarDataHora("d/m/yyyy hh:nn:ss.zzz", dh), "5/3/2024 15:04:09.007");
  EXPECT_EQ(FormatarDataHora("\"dia\" dd", dh), "dia 05");
  EXPECT_EQ(FormatarDataHora("dddddd", dh), "terça-feira, 5 de março de 2024");
}

TEST_F(Formatos, GeralEscreveComoOsCalculosDosRelatorios) {
  EXPECT_EQ(FormatarGeral(5), "5");
  EXPECT_EQ(FormatarGeral(-2.5), "-2,5");
  EXPECT_EQ(FormatarGeral(1.0 / 3), "0,333333333333333");
  EXPECT_EQ(FormatarGeral(1e20), "1E20");
  EXPECT_EQ(FormatarGeral(0.1 + 0.2), "0,3");
}

TEST_F(Formatos, LarguraDoFormato) {
  EXPECT_EQ(LarguraDoFormato("%10.2n"), 10);
  EXPECT_EQ(LarguraDoFormato("%12n"), 12);
  EXPECT_EQ(LarguraDoFormato("%.2n"), 0);
  EXPECT_EQ(LarguraDoFormato("SILABA,30,1"), 30);
  EXPECT_EQ(LarguraDoFormato("dd/mm/yyyy"), 0);
}

TEST_F(Formatos, SemSeparadorDeMilhar) {
  SeparadorMilhar = QChar();
  EXPECT_EQ(AplicarFormatoCampo("%n", "1234567,5", TipoValor::Real), "1234567,50");
}

}  // namespace
