// 7z and zip archives through libarchive: packed, read back (also by
// Debian's 7zz when installed), tested, and a zip entry added.
#include "platform/compactador_libarchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "foundation/arquivos/compactacao.h"

namespace {
class CompactadorTeste : public ::testing::Test {
protected:
  void SetUp() override {
    anterior_ = InstalarBibliotecaCompactacao(&compactador_);
    Escrever("dados/a.txt", "primeiro arquivo\n");
    QByteArray grande;
    for (int i = 0; i < 5000; ++i) grande += QByteArray::number(i * 7919 % 10007) + ';';
    Escrever("dados/sub/b.csv", grande);
  }
  void TearDown() override { InstalarBibliotecaCompactacao(anterior_); }

  QString Em(const QString& r) const { return pasta_.filePath(r); }
  void Escrever(const QString& r, const QByteArray& dados) {
    QDir().mkpath(QFileInfo(Em(r)).absolutePath());
    QFile f(Em(r));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
  }
  QByteArray Ler(const QString& r) const {
    QFile f(Em(r));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }

  QTemporaryDir pasta_;
  CompactadorLibarchive compactador_;
  BibliotecaCompactacao* anterior_ = nullptr;
};
}  // namespace

TEST_F(CompactadorTeste, CompactaEExtraiComNomesRelativosABase) {
  const QStringList arquivos{Em("dados/a.txt"), Em("dados/sub/b.csv")};
  QObject contexto;
  QStringList linhas;
  ASSERT_TRUE(compactar7z(Em("saida.7z"), Em("dados"), arquivos,
                          DestinoStatus(&contexto, [&](const QString& l, bool) { linhas << l; })));
  QCoreApplication::processEvents();
  EXPECT_TRUE(linhas.contains("Compactando: sub/b.csv"));
  ASSERT_TRUE(extrair7z(Em("volta"), Em("saida.7z")));
  EXPECT_EQ(Ler("volta/a.txt"), Ler("dados/a.txt"));
  EXPECT_EQ(Ler("volta/sub/b.csv"), Ler("dados/sub/b.csv"));
  EXPECT_TRUE(testeF7z(Em(""), "saida.7z"));
  EXPECT_FALSE(verifMen());
}

TEST_F(CompactadorTeste, OSeteZipDoDebianLeOArquivo) {
  const QString sete = QStandardPaths::findExecutable("7zz");
  if (sete.isEmpty()) GTEST_SKIP() << "7zz não instalado";
  ASSERT_TRUE(compactar7z(Em("saida.7z"), Em("dados"), {Em("dados/a.txt"), Em("dados/sub/b.csv")}));
  QProcess p;
  p.start(sete, {"t", Em("saida.7z")});
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
  EXPECT_TRUE(p.readAllStandardOutput().contains("Everything is Ok"));
}

TEST_F(CompactadorTeste, TesteAchaUmByteTrocado) {
  ASSERT_TRUE(compactar7z(Em("saida.7z"), Em("dados"), {Em("dados/a.txt"), Em("dados/sub/b.csv")}));
  QByteArray bytes = Ler("saida.7z");
  bytes[bytes.size() / 3] = static_cast<char>(bytes[bytes.size() / 3] ^ 0x5A);
  Escrever("estragado.7z", bytes);
  EXPECT_FALSE(testeF7z(Em(""), Em("estragado.7z")));
  EXPECT_TRUE(verifMen());
  EXPECT_FALSE(testeF7z(Em(""), Em("naoexiste.7z")));
}

TEST_F(CompactadorTeste, ExtrairRecusaNomeQueSaiDaPasta) {
  // A zip whose entry climbs out of the target folder.
  Escrever("fora.txt", "fora");
  ASSERT_TRUE(AdicionarArquivoZip(Em("mau.zip"), Em("fora.txt")));
  QByteArray bytes = Ler("mau.zip");
  bytes.replace("fora.txt", "../f.txt");
  Escrever("mau.zip", bytes);
  EXPECT_FALSE(extrair7z(Em("alvo"), Em("mau.zip")));
  EXPECT_FALSE(QFile::exists(Em("f.txt")));
}

TEST_F(CompactadorTeste, AdicionarAoZipGuardaAsEntradasAntigas) {
  ASSERT_TRUE(AdicionarArquivoZip(Em("pacote.zip"), Em("dados/a.txt")));
  ASSERT_TRUE(AdicionarArquivoZip(Em("pacote.zip"), Em("dados/sub/b.csv")));
  Escrever("dados/a.txt", "trocado");
  ASSERT_TRUE(AdicionarArquivoZip(Em("pacote.zip"), Em("dados/a.txt")));   // same name: replaced
  ASSERT_TRUE(extrair7z(Em("z"), Em("pacote.zip")));
  EXPECT_EQ(Ler("z/a.txt"), "trocado");
  EXPECT_EQ(Ler("z/b.csv"), Ler("dados/sub/b.csv"));
  EXPECT_EQ(QDir(Em("")).entryList({"pacote.zip*"}, QDir::Files).size(), 1);   // no temporary left
}
