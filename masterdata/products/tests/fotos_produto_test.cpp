// A product's photo files in a temporary image folder: the first free
// letter, the main photo's swap and its fallback, the re-save of big
// photos, the thumbnails' layout and the copy of a damaged file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "foundation/relogio.h"
#include "masterdata/products/fotos_produto.h"

namespace {

class FotosProdutoPasta : public ::testing::Test {
protected:
  void SetUp() override {
    Relogio::DefinirDormir([this](int ms) { esperado += ms; });
  }
  void TearDown() override { Relogio::DefinirDormir({}); }
  // A JPEG of noise (which compresses badly), so its size follows its sides.
  QString Jpeg(const QString& nome, int largura, int altura, int qualidade = 100) {
    QImage img(largura, altura, QImage::Format_RGB32);
    QRandomGenerator gerador(7);
    for (int y = 0; y < altura; ++y)
      for (int x = 0; x < largura; ++x) img.setPixel(x, y, gerador.generate() | 0xff000000u);
    const QString caminho = origem.filePath(nome);
    EXPECT_TRUE(img.save(caminho, "JPEG", qualidade));
    return caminho;
  }
  QString Conteudo(const QString& nome) {
    QFile f(QDir(imagens.path()).filePath(nome));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
  }
  QString Marcada(const char* texto) {
    const QString caminho = origem.filePath(QString::fromLatin1(texto));
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
    return caminho;
  }
  QStringList Fotos() { return FotosProduto(imagens.path(), "123"); }

  QTemporaryDir imagens, origem;
  int esperado = 0;
};

TEST_F(FotosProdutoPasta, ArmazenaNaPrimeiraLetraLivre) {
  for (const char* f : {"um", "dois", "tres"}) ArmazenarFotoProduto(imagens.path(), "123", Marcada(f));
  EXPECT_EQ(Fotos(), QStringList({"123_a.jpg", "123_b.jpg", "123_c.jpg"}));
  QFile::remove(QDir(imagens.path()).filePath("123_b.jpg"));
  EXPECT_TRUE(ArmazenarFotoProduto(imagens.path(), "123", Marcada("quatro")).endsWith("/123_b.jpg"));
  EXPECT_EQ(Conteudo("123_b.jpg"), "quatro");
  EXPECT_EQ(Conteudo("123_a.jpg"), "um") << "never overwritten";
}

TEST_F(FotosProdutoPasta, TornarPrincipalTrocaComAPrimeira) {
  for (const char* f : {"um", "dois", "tres"}) ArmazenarFotoProduto(imagens.path(), "123", Marcada(f));
  TornarFotoPrincipal(imagens.path(), "123", "123_c.jpg");
  EXPECT_EQ(Conteudo("123_a.jpg"), "tres");
  EXPECT_EQ(Conteudo("123_c.jpg"), "um");
  EXPECT_EQ(Fotos(), QStringList({"123_a.jpg", "123_b.jpg", "123_c.jpg"}));
  EXPECT_EQ(esperado, 1000) << "the fallback looks after one second";
}

TEST_F(FotosProdutoPasta, SemPrincipalAProximaLetraAssume) {
  for (const char* f : {"um", "dois", "tres", "quatro"}) ArmazenarFotoProduto(imagens.path(), "123", Marcada(f));
  QFile::remove(QDir(imagens.path()).filePath("123_a.jpg"));
  QFile::remove(QDir(imagens.path()).filePath("123_c.jpg"));
  RestaurarFotoPrincipal(imagens.path(), "123");
  EXPECT_EQ(Fotos(), QStringList({"123_a.jpg", "123_d.jpg"}));
  EXPECT_EQ(Conteudo("123_a.jpg"), "dois");
}

TEST_F(FotosProdutoPasta, FotoGrandeRegravadaComQualidade40) {
  const QString grande = Jpeg("grande.jpg", 1400, 1000);
  const QString pequena = Jpeg("pequena.jpg", 300, 300);
  ASSERT_GT(QFileInfo(grande).size(), 1500000);
  ASSERT_LT(QFileInfo(pequena).size(), 500000);
  const QString a = ArmazenarFotoProduto(imagens.path(), "123", grande);
  const QString b = ArmazenarFotoProduto(imagens.path(), "123", pequena);
  EXPECT_LT(QFileInfo(a).size(), QFileInfo(grande).size() / 2);
  EXPECT_EQ(QImage(a).size(), QSize(1400, 1000));
  QFile fb(b), fp(pequena);
  ASSERT_TRUE(fb.open(QIODevice::ReadOnly) && fp.open(QIODevice::ReadOnly));
  EXPECT_EQ(fb.readAll(), fp.readAll()) << "a small photo is stored as it came";
}

TEST_F(FotosProdutoPasta, MiniaturasEmLinhas) {
  const auto p = PosicoesMiniaturas(600, 6);
  ASSERT_EQ(p.size(), 6u);
  EXPECT_EQ(p[0], QPoint(10, 4));
  EXPECT_EQ(p[1], QPoint(148, 4));
  EXPECT_EQ(p[2], QPoint(286, 4));
  EXPECT_EQ(p[3], QPoint(424, 4));
  EXPECT_EQ(p[4], QPoint(10, 110));
  EXPECT_EQ(p[5], QPoint(148, 110));
}

TEST_F(FotosProdutoPasta, FotoDanificadaGanhaCopiaBkp) {
  const QString boa = ArmazenarFotoProduto(imagens.path(), "123", Jpeg("boa.jpg", 20, 20));
  const QString ruim = ArmazenarFotoProduto(imagens.path(), "123", Marcada("nao e jpeg"));
  EXPECT_FALSE(GuardarFotoDanificada(boa));
  EXPECT_FALSE(QFile::exists(boa + "_bkp"));
  EXPECT_TRUE(GuardarFotoDanificada(ruim));
  EXPECT_EQ(Conteudo("123_b.jpg_bkp"), "nao e jpeg");
}

}  // namespace
