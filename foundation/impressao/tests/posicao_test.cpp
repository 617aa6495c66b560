#include <gtest/gtest.h>

#include <QBuffer>

#include "foundation/erros.h"
#include "foundation/impressao/posicao.h"

namespace {

QString TextoPosicao(const char* s) { return QString::fromUtf8(s); }

class Posicao : public ::testing::Test {
protected:
  void SetUp() override {
    ReiniciarPosicaoImpressao();
    ModoConversaoTexto = 0;
    RemoverAcentosImpressao = false;
    buffer.open(QIODevice::WriteOnly);
  }
  void TearDown() override {
    ModoConversaoTexto = 0;
    RemoverAcentosImpressao = false;
  }
  QByteArray Escrito() const { return buffer.data(); }
  QBuffer buffer;
};

TEST_F(Posicao, LinhasEBrancosAteAPosicao) {
  EscreverNaPosicao(10, 3, QStringLiteral("X"), buffer);
  EXPECT_EQ(Escrito(), QByteArray("\r\n\r\n         X"));
  EXPECT_EQ(LinhaImpressao, 3);
  EXPECT_EQ(ColunaImpressao, 11);
  // The next text on the same line goes on from there.
  EscreverNaPosicao(13, 3, QStringLiteral("ab"), buffer);
  EXPECT_EQ(Escrito(), QByteArray("\r\n\r\n         X  ab"));
  EXPECT_EQ(ColunaImpressao, 15);
}

TEST_F(Posicao, PosicaoJaPassadaEscreveOndeEsta) {
  EscreverNaPosicao(5, 2, QStringLiteral("abcdef"), buffer);
  EscreverNaPosicao(3, 1, QStringLiteral("Z"), buffer);
  EXPECT_EQ(Escrito(), QByteArray("\r\n    abcdefZ"));
  EXPECT_EQ(LinhaImpressao, 2);
  EXPECT_EQ(ColunaImpressao, 12);
}

TEST_F(Posicao, CodigoDaPagina850) {
  EscreverNaPosicao(1, 1, TextoPosicao("çô ãÁ ª º"), buffer);
  EXPECT_EQ(Escrito(), QByteArray("\x87\x93 \xC6\xB5 \xA6 \xA7"));
  // Every character counts one column, whatever its bytes.
  EXPECT_EQ(ColunaImpressao, 10);
}

TEST_F(Posicao, CaractereForaDoCodigo850ViraInterrogacao) {
  EscreverNaPosicao(1, 1, TextoPosicao("a€b中c😀d"), buffer);
  EXPECT_EQ(Escrito(), QByteArray("a?b?c?d"));
}

TEST_F(Posicao, TextoLongoConvertidoPorInteiro) {
  const QString longo = QString(300, QChar(0x00E7));   // ç
  EXPECT_EQ(ConverterCodigoDos(longo), QByteArray(300, '\x87'));
}

TEST_F(Posicao, ModoInalteradoEscreveWindows1252) {
  ModoConversaoTexto = 1;
  EscreverNaPosicao(1, 1, TextoPosicao("çô€"), buffer);
  EXPECT_EQ(Escrito(), QByteArray("\xE7\xF4\x80"));
}

TEST_F(Posicao, OutroModoNaoEscreveMasAvancaAColuna) {
  ModoConversaoTexto = 2;
  EscreverNaPosicao(3, 1, QStringLiteral("abc"), buffer);
  EXPECT_EQ(Escrito(), QByteArray("  "));
  EXPECT_EQ(ColunaImpressao, 6);
}

TEST_F(Posicao, SemAcentos) {
  RemoverAcentosImpressao = true;
  EscreverNaPosicao(1, 1, TextoPosicao("Ação"), buffer);
  EXPECT_EQ(Escrito(), QByteArray("Acao"));
}

TEST_F(Posicao, SaltoDePagina) {
  EscreverNaPosicao(4, 5, QStringLiteral("x"), buffer);
  SaltarPagina(buffer);
  EXPECT_TRUE(Escrito().endsWith('\f'));
  EXPECT_EQ(PaginaImpressao, 2);
  EXPECT_EQ(LinhaImpressao, 1);
  EXPECT_EQ(ColunaImpressao, 1);
  EscreverNaPosicao(2, 1, QStringLiteral("y"), buffer);
  EXPECT_TRUE(Escrito().endsWith("\f y"));
}

TEST_F(Posicao, FalhaDeGravacaoLevantaErro) {
  QBuffer somenteLeitura;
  somenteLeitura.open(QIODevice::ReadOnly);
  EXPECT_THROW(EscreverNaPosicao(1, 1, QStringLiteral("x"), somenteLeitura), EArquivo);
  EXPECT_THROW(SaltarPagina(somenteLeitura), EArquivo);
}

}  // namespace
