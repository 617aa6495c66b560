#include <gtest/gtest.h>

#include "foundation/erros.h"
#include "nfe/model/rotinas_bytes.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/model/rotinas_xml.h"
#include "nfe/model/texto_xml.h"

namespace {
std::string Utf8Texto(const QString& s) { return s.toStdString(); }

TEST(TextoXml, PrepararParaElemento) {
  struct Caso {
    bool espacos, acentos, quebras;
    const char* quebra;
    const char* texto;
    const char* esperado;
  } casos[] = {
      {false, false, false, ";", "  A & B <c> \"d\" 'e'  ", "A &amp; B &lt;c&gt; &quot;d&quot; &#39;e&#39;"},
      {true, false, false, ";", "a    b  c", "a b c"},
      {false, false, false, ";", "a    b", "a    b"},
      {false, true, false, ";", "Ação é ótima", "Acao e otima"},
      {false, false, false, ";", "Ação € ü", "Ação € ü"},  // the text stays Unicode
      {false, false, true, ";", "l1\r\nl2\rl3\nl4", "l1;l2;l3;l4"},
      {false, false, true, "\n", "l1\r\nl2\rl3", "l1\nl2\nl3"},
      {false, false, false, ";", "l1\r\nl2", "l1\r\nl2"},
      {true, true, true, ";", "a\tb c", "a\tb c"},
      {true, true, true, ";", "a \tb", "a \tb"},
      {true, true, true, ";", "\tab", "ab"},
      {false, false, true, ";", "a'b", "a&#39;b"},
      {true, true, true, "|", "  Café  &  pão\r\n ", "Cafe &amp; pao|"},  // breaks go before the trim
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Utf8Texto(PrepararTextoXml(c.espacos, QString::fromUtf8(c.texto), c.acentos, c.quebras,
                                         QString::fromUtf8(c.quebra))),
              c.esperado)
        << c.texto;
}

TEST(TextoXml, DecodificarDoElemento) {
  struct Caso {
    const char* texto;
    const char* esperado;
  } casos[] = {
      {"A &amp; B", "A & B"},
      {"&amp;lt;", "<"},  // the second replacement sees the first one's result
      {"&lt;a&gt; &quot;b&quot; &#39;c&#39;", "<a> \"b\" 'c'"},
      {"caf&#xE9;", "café"},
      {"caf&#x00E9;", "café"},
      {"&#x20AC; &#x1F600;", "€ 😀"},
      {"&#xe9;&#xE9;&#xe9;", "ééé"},
      {"fim &#xE9", "fim é"},
      {"  x  ", "x"},
      {" a\tb  c ", "a\tb  c"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Utf8Texto(DecodificarTextoXml(QString::fromUtf8(c.texto))), c.esperado) << c.texto;
  for (const char* malformado : {"&#xZZ;", "a &#x; b", "&#x12G4;", "&#x110000;"})
    EXPECT_THROW(DecodificarTextoXml(QString::fromUtf8(malformado)), EConvertError) << malformado;
}

TEST(TextoXml, PequenasAjudas) {
  EXPECT_EQ(Utf8Texto(AjustarNumeroEndereco(true, QStringLiteral(" 7 "))), "007");
  EXPECT_EQ(Utf8Texto(AjustarNumeroEndereco(true, QStringLiteral("12"))), "012");
  EXPECT_EQ(Utf8Texto(AjustarNumeroEndereco(true, QStringLiteral("1234"))), "1234");
  EXPECT_EQ(Utf8Texto(AjustarNumeroEndereco(true, QStringLiteral("S/N"))), "S/N");
  EXPECT_EQ(Utf8Texto(AjustarNumeroEndereco(true, QStringLiteral("7A"))), "7A");
  EXPECT_EQ(Utf8Texto(AjustarNumeroEndereco(false, QStringLiteral(" 7"))), "7");
  EXPECT_EQ(EscolherValor(true, 1, 2), 1);
  EXPECT_EQ(Utf8Texto(EscolherValor(false, QStringLiteral("a"), QStringLiteral("b"))), "b");

  const QString lista = QStringLiteral("|det|prod|");
  EXPECT_TRUE(VerificarTagNaLista(QStringLiteral("det nItem=\"1\""), lista));
  EXPECT_TRUE(VerificarTagNaLista(QStringLiteral("prod"), lista));
  EXPECT_FALSE(VerificarTagNaLista(QStringLiteral("imposto"), lista));
  EXPECT_FALSE(VerificarTagNaLista(QStringLiteral("de"), lista));
  EXPECT_FALSE(VerificarTagNaLista(QStringLiteral("det"), QStringLiteral("||")));

  EXPECT_EQ(LocalizarAPartir(QStringLiteral("ab"), QStringLiteral("xxabxxab"), 1), 3);
  EXPECT_EQ(LocalizarAPartir(QStringLiteral("ab"), QStringLiteral("xxabxxab"), 3), 3);
  EXPECT_EQ(LocalizarAPartir(QStringLiteral("ab"), QStringLiteral("xxabxxab"), 4), 7);
  EXPECT_EQ(LocalizarAPartir(QStringLiteral("ab"), QStringLiteral("xxabxxab"), 8), 0);
  EXPECT_EQ(LocalizarAPartir(QStringLiteral("ab"), QStringLiteral("xxab"), 0), 0);
}

TEST(RotinasDoMotor, TextoENumeros) {
  const QChar virgula(0x2C);
  EXPECT_EQ(Utf8Texto(ExtrairDigitos(QStringLiteral("11.222.333/0001-81"))), "11222333000181");
  EXPECT_EQ(Utf8Texto(PreencherEsquerda(QStringLiteral("12"), 5, u'0')), "00012");
  EXPECT_EQ(Utf8Texto(PreencherEsquerda(QStringLiteral("123456"), 4, u' ')), "1234");
  EXPECT_EQ(Utf8Texto(InteiroComZeros(42, 4)), "0042");
  EXPECT_EQ(Utf8Texto(InteiroComZeros(12345, 3)), "123");
  EXPECT_DOUBLE_EQ(TextoParaNumero(QStringLiteral("12,5")), 12.5);
  EXPECT_DOUBLE_EQ(TextoParaNumero(QStringLiteral("12.5")), 12.5);
  EXPECT_DOUBLE_EQ(TextoParaNumero(QString(), 7), 7);
  EXPECT_DOUBLE_EQ(TextoParaNumero(QStringLiteral("abc"), -1), -1);
  EXPECT_EQ(Utf8Texto(NumeroParaTexto(Decimal::DeBruto(12345), QStringLiteral("0.00"))), "1.23");  // 1.2345
  EXPECT_EQ(Utf8Texto(NumeroParaTexto(Decimal::DeBruto(12350), QStringLiteral("0.00"))), "1.24");  // halves away
  EXPECT_EQ(Utf8Texto(NumeroParaTexto(Decimal::DeBruto(-12350), QStringLiteral("0.00"), virgula)), "-1,24");
  EXPECT_EQ(Utf8Texto(NumeroParaTexto(Decimal(1234567), QStringLiteral("0.00"))), "1234567.00");
  EXPECT_EQ(Utf8Texto(NumeroParaTexto(Decimal::DeBruto(15000), QStringLiteral("0.00##"))), "1.50");
  EXPECT_EQ(Utf8Texto(NumeroParaTexto(Decimal::DeBruto(15432), QStringLiteral("0.00##"))), "1.5432");
  EXPECT_EQ(Utf8Texto(NumeroParaTexto(Decimal(3), QStringLiteral("0"))), "3");
  EXPECT_EQ(Utf8Texto(NumeroParaTexto(2.675, QStringLiteral("0.00"))), "2.68");
  EXPECT_EQ(Utf8Texto(NumeroParaTexto(0.5, QStringLiteral("0.0000"), virgula)), "0,5000");
  EXPECT_EQ(Utf8Texto(TrocarQuebraLinha(QStringLiteral("a\r\nb\rc\nd"), QStringLiteral("|"))), "a|b|c|d");
  // Modulo 11 with the weights 2..9 from the right (the access key's rule).
  EXPECT_EQ(CalcularDigitoModulo11(QStringLiteral("3519051122233300018155001000000123112345679")), 4);
  EXPECT_EQ(CalcularDigitoModulo11(QStringLiteral("0")), 0);
}

TEST(RotinasDoMotor, XmlPorTexto) {
  const QString xml = QStringLiteral(
      "<?xml version=\"1.0\"?><soap:Envelope><soap:Body><retConsStatServ versao=\"4.00\"><cStat>107</cStat>"
      "<xMotivo>Servico em Operacao</xMotivo></retConsStatServ></soap:Body></soap:Envelope>");
  EXPECT_EQ(Utf8Texto(ConteudoElemento(xml, QStringLiteral("cstat"))), "107");
  EXPECT_EQ(Utf8Texto(ConteudoElemento(xml, QStringLiteral("Body"))).substr(0, 15), "<retConsStatSer");
  EXPECT_EQ(Utf8Texto(ConteudoElemento(xml, QStringLiteral("Stat"))), "");
  EXPECT_EQ(Utf8Texto(ConteudoElemento(QStringLiteral("<a/><a>x</a>"), QStringLiteral("a"))), "");
  EXPECT_EQ(Utf8Texto(ConteudoEntreMarcas(xml, QStringLiteral("<cStat>"), QStringLiteral("</cStat>"))), "107");
  EXPECT_EQ(Utf8Texto(ConteudoEntreMarcas(xml, QStringLiteral("<x>"), QStringLiteral("</x>"))), "");
  EXPECT_EQ(Utf8Texto(RemoverDeclaracaoXml(xml)).substr(0, 14), "<soap:Envelope");
  EXPECT_EQ(ConverterParaUTF8(QStringLiteral("<a>é</a>")),
            QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xc3\xa9</a>"));
  const QString declarado = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>");
  EXPECT_EQ(ConverterParaUTF8(declarado), declarado.toUtf8());
}

TEST(RotinasDoMotor, Bytes) {
  EXPECT_EQ(CodificarBase64("NF-e 4.00"), QByteArray("TkYtZSA0LjAw"));
  EXPECT_EQ(CodificarBase64("ab"), QByteArray("YWI="));
  EXPECT_EQ(DecodificarBase64("YWI="), QByteArray("ab"));
  EXPECT_EQ(BytesParaHex(CalcularSHA1("abc")), QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D"));
  EXPECT_EQ(CalcularSHA1("abc").size(), 20);
  EXPECT_EQ(BytesParaHex(QByteArray("\x00\xff\x1a", 3)), QStringLiteral("00FF1A"));
  const QByteArray texto("segredo de teste");
  const QByteArray chave("chave");
  const QByteArray embaralhado = EmbaralharTexto(texto, chave);
  EXPECT_NE(embaralhado, texto);
  EXPECT_EQ(EmbaralharTexto(embaralhado, chave), texto);
  EXPECT_EQ(EmbaralharTexto("ab", "aX"), QByteArray("a:"));  // 'a' equals its key byte and stays
  EXPECT_FALSE(EmbaralharTexto("xyz", "xyz").contains('\0'));
  EXPECT_EQ(EmbaralharTexto(texto, QByteArray()), texto);
}
}  // namespace
