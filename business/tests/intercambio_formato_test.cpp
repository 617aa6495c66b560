// The exchange line format: what the writer puts in a line, what the reader
// takes back, and the values turned back into the server's form.
#include <QFile>
#include <gtest/gtest.h>

#include "business/intercambio_formato.h"
#include "testsupport/pasta_teste.h"

namespace {
using T = TFieldType;

struct CasoTextoIntercambio {
  T tipo;
  Valor valor;
  const char* esperado;
};

TEST(IntercambioFormato, ValuesAreTheirDisplayTexts) {
  const CasoTextoIntercambio casos[] = {
      {T::ftNumeric, QString("1234.5000"), "1234,5"},
      {T::ftNumeric, QString("-0.0100"), "-0,01"},
      {T::ftNumeric, QString("7.0000"), "7"},
      {T::ftFloat, QString("0.125"), "0,125"},
      {T::ftInteger, QString("42"), "42"},
      {T::ftDate, QString("2026-06-10"), "10/06/2026"},
      {T::ftDateTime, QString("2026-06-10 08:05:09"), "10/06/2026 08:05:09"},
      {T::ftBoolean, QString("t"), "True"},
      {T::ftString, QString("ABC   "), "ABC"},
      {T::ftMemo, QString("  texto  "), "  texto  "},
      {T::ftInteger, std::nullopt, ""},
      {T::ftDate, std::nullopt, ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(TextoIntercambio(c.tipo, c.valor), QString::fromUtf8(c.esperado)) << c.esperado;
}

TEST(IntercambioFormato, LineBreaksTabsAndEqualsInValues) {
  const QByteArray linha = EscreverLinhaIntercambio(
      "PedSai", {{"obs", "um\r\ndois\nTrês"}, {"nom", "a\tb"}, {"f", "x=y"}, {"v", ""}});
  EXPECT_EQ(linha, QByteArray("PedSai=obs=um\x01") + "dois" + "Tr\xEAs\tnom=a b\tf=x=y\tv=\t\r\n");
  const LinhaIntercambio lida = LerLinhaIntercambio(linha.chopped(2));
  EXPECT_EQ(lida.tabela, "PEDSAI");
  ASSERT_EQ(lida.itens.size(), 4u);
  EXPECT_EQ(lida.itens[0], ItemIntercambio("obs", "um\r\ndoisTrês"));
  EXPECT_EQ(lida.itens[1], ItemIntercambio("nom", "a b"));
  EXPECT_EQ(lida.itens[2], ItemIntercambio("f", "x=y"));
  EXPECT_EQ(lida.itens[3], ItemIntercambio("v", ""));
}

TEST(IntercambioFormato, ReaderSkipsEmptyItemsAndKeepsTheRestAfterTheFirstEquals) {
  const LinhaIntercambio lida = LerLinhaIntercambio("cliente=cod=1\t\tfan=A=B\t\r");
  EXPECT_EQ(lida.tabela, "CLIENTE");
  ASSERT_EQ(lida.itens.size(), 2u);
  EXPECT_EQ(lida.itens[1], ItemIntercambio("fan", "A=B"));
  EXPECT_TRUE(LerLinhaIntercambio("sem igual").tabela.isEmpty());
}

TEST(IntercambioFormato, CustomerCityTravelsByIbgeCode) {
  const QHash<QString, QString> cidades = {{"7", "4106902"}};
  const auto itens = ItensDaLinha("cliente", {"cod", "codcid", "fan"}, {T::ftInteger, T::ftInteger, T::ftString},
                                  {QString("1"), QString("7"), QString("LOJA ")}, &cidades);
  ASSERT_EQ(itens.size(), 3u);
  EXPECT_EQ(itens[1], ItemIntercambio("CODIBG", "4106902"));
  // Other tables keep their codcid.
  const auto outros = ItensDaLinha("forneced", {"codcid"}, {T::ftInteger}, {QString("7")}, &cidades);
  EXPECT_EQ(outros[0], ItemIntercambio("codcid", "7"));
}

struct CasoValorIntercambio {
  T tipo;
  const char* texto;
  bool ok;
  Valor esperado;
};

TEST(IntercambioFormato, TextsBackToServerValues) {
  const CasoValorIntercambio casos[] = {
      {T::ftNumeric, "1234,5", true, QString("1234.5")},
      {T::ftFloat, "0,125", true, QString("0.125")},
      {T::ftInteger, "12", true, QString("12")},
      {T::ftInteger, "1,5", false, std::nullopt},
      {T::ftInteger, "", true, std::nullopt},
      {T::ftDate, "10/06/2026", true, QString("2026-06-10")},
      {T::ftDate, "31/02/2026", false, std::nullopt},
      {T::ftDateTime, "10/06/2026 08:05:09", true, QString("2026-06-10 08:05:09")},
      {T::ftBoolean, "True", true, QString("true")},
      {T::ftString, "", true, QString("")},
      {T::ftString, "O'Brien", true, QString("O'Brien")},
  };
  for (const auto& c : casos) {
    bool ok = false;
    const Valor v = ValorDoTextoIntercambio(c.tipo, QString::fromUtf8(c.texto), ok);
    EXPECT_EQ(ok, c.ok) << c.texto;
    if (c.ok) EXPECT_EQ(v, c.esperado) << c.texto;
  }
}

TEST(IntercambioFormato, LinesMatchTheFixedFile) {
  const QHash<QString, QString> cidades = {{"7", "4106902"}};
  QByteArray obtido;
  obtido += EscreverLinhaIntercambio("cliente", ItensDaLinha("cliente", {"cod", "fan", "codcid", "datcad"},
                                                            {T::ftInteger, T::ftString, T::ftInteger, T::ftDate},
                                                            {QString("1"), QString("José Ção"), QString("7"), QString("2026-01-31")},
                                                            &cidades));
  obtido += EscreverLinhaIntercambio("PedSai", ItensDaLinha("PedSai", {"cod", "valliq", "obs", "exportou"},
                                                           {T::ftInteger, T::ftNumeric, T::ftMemo, T::ftInteger},
                                                           {QString("10"), QString("99.9000"), QString("a\r\nb"), std::nullopt},
                                                           nullptr));
  const QString caminho = PastaTeste::Fontes() + "/business/tests/dados/intercambio/linhas.txt";
  if (qEnvironmentVariableIntValue("ATUALIZAR_DOURADOS") == 1) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obtido);
  }
  QFile esperado(caminho);
  ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
  EXPECT_EQ(obtido, esperado.readAll());
}
}  // namespace
