// The bytes of INI files: Windows-1252, byte-order marks, line ends.
#include <gtest/gtest.h>

#include "foundation/ini/cp1252.h"
#include "foundation/ini/formato_ini.h"

namespace {

TEST(Cp1252, CadaByteVoltaIgualAoQueEra) {
  QByteArray todos;
  for (int b = 0; b < 256; ++b) todos.append(static_cast<char>(b));
  const QString texto = Cp1252::Decodificar(todos);
  QByteArray volta;
  ASSERT_TRUE(Cp1252::Codificar(texto, volta));
  EXPECT_EQ(volta, todos);
}

TEST(Cp1252, FaixaDe80a9FNaoELatin1) {
  struct Caso { unsigned char byte; char16_t letra; };
  const Caso casos[] = {{0x80, u'€'}, {0x82, u'‚'}, {0x83, u'ƒ'}, {0x84, u'„'}, {0x85, u'…'},
                        {0x86, u'†'}, {0x87, u'‡'}, {0x88, u'ˆ'}, {0x89, u'‰'}, {0x8A, u'Š'},
                        {0x8B, u'‹'}, {0x8C, u'Œ'}, {0x8E, u'Ž'}, {0x91, u'‘'}, {0x92, u'’'},
                        {0x93, u'“'}, {0x94, u'”'}, {0x95, u'•'}, {0x96, u'–'}, {0x97, u'—'},
                        {0x98, u'˜'}, {0x99, u'™'}, {0x9A, u'š'}, {0x9B, u'›'}, {0x9C, u'œ'},
                        {0x9E, u'ž'}, {0x9F, u'Ÿ'}, {0xE7, u'ç'}, {0xE3, u'ã'}, {0xC9, u'É'}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.byte));
    const QByteArray byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(Cp1252::Decodificar(byte), QString(QChar(c.letra)));
    QByteArray volta;
    ASSERT_TRUE(Cp1252::Codificar(QString(QChar(c.letra)), volta));
    EXPECT_EQ(volta, byte);
  }
}

TEST(Cp1252, LetraForaDaPaginaRecusaETextoFicaIntacto) {
  for (const QString& texto : {QStringLiteral("ő"), QStringLiteral("→"), QStringLiteral("\u0080"),
                               QString::fromUtf8("a😀")}) {
    QByteArray bytes("intacto");
    EXPECT_FALSE(Cp1252::Codificar(texto, bytes)) << texto.toStdString();
    EXPECT_EQ(bytes, QByteArray("intacto"));
  }
}

TEST(FormatoIni, CodificacaoELinhas) {
  struct Caso {
    const char* nome;
    QByteArray bytes;
    CodificacaoIni codificacao;
    QStringList linhas;
  };
  const Caso casos[] = {
      {"ansi crlf", QByteArray("[A]\r\nx=Ma\xE7\xE3 \x80\r\n"), CodificacaoIni::Ansi,
       {"[A]", QStringLiteral("x=Maçã €")}},
      {"lf apenas", QByteArray("[A]\nx=1\n\ny=2"), CodificacaoIni::Ansi, {"[A]", "x=1", "", "y=2"}},
      {"cr sozinho", QByteArray("a\rb\r\nc"), CodificacaoIni::Ansi, {"a", "b", "c"}},
      {"linhas vazias no fim", QByteArray("a\r\n\r\n"), CodificacaoIni::Ansi, {"a", ""}},
      {"vazio", QByteArray(), CodificacaoIni::Ansi, {}},
      {"utf8 com bom", QByteArray("\xEF\xBB\xBF[A]\r\nx=Ma\xC3\xA7\xC3\xA3\r\n"), CodificacaoIni::Utf8Bom,
       {"[A]", QStringLiteral("x=Maçã")}},
      {"utf8 sem bom", QByteArray("x=Ma\xC3\xA7\xC3\xA3\r\n"), CodificacaoIni::Utf8, {QStringLiteral("x=Maçã")}},
      {"utf16le", QByteArray("\xFF\xFE" "a\0=\0\xE7\0\r\0\n\0", 12), CodificacaoIni::Utf16LE,
       {QStringLiteral("a=ç")}},
      {"utf16be", QByteArray("\xFE\xFF\0a\0=\0\xE7\0\r\0\n", 12), CodificacaoIni::Utf16BE,
       {QStringLiteral("a=ç")}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const TextoIni t = DecodificarIni(c.bytes);
    EXPECT_EQ(t.codificacao, c.codificacao);
    EXPECT_EQ(t.linhas, c.linhas);
  }
}

TEST(FormatoIni, GravaNaCodificacaoLidaComCrLf) {
  for (const QByteArray& bytes :
       {QByteArray("[A]\r\nx=Ma\xE7\xE3 \x80\x9F\r\n"), QByteArray("\xEF\xBB\xBFx=\xC3\xA7\r\n"),
        QByteArray("x=Ma\xC3\xA7\xC3\xA3\r\n"), QByteArray("\xFF\xFE" "a\0=\0\xE7\0\r\0\n\0", 12)}) {
    TextoIni t = DecodificarIni(bytes);
    EXPECT_EQ(CodificarIni(t.linhas, t.codificacao), bytes);
  }
}

TEST(FormatoIni, AnsiQueNaoComportaOTextoViraUtf8ComBom) {
  CodificacaoIni cod = CodificacaoIni::Ansi;
  EXPECT_EQ(CodificarIni({QStringLiteral("x=→")}, cod), QByteArray("\xEF\xBB\xBFx=\xE2\x86\x92\r\n"));
  EXPECT_EQ(cod, CodificacaoIni::Utf8Bom);
}

}  // namespace
