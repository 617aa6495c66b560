#include "nfe/model/rotinas_bytes.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "nfe/model/excecao_dfe.h"

namespace {

// Made by another gzip writer (Python's gzip module, mtime 0): a document as
// the distribution service packs it, and the same followed by a second member.
constexpr const char* kUmMembroGzip = "H4sIAAAAAAACA7MpSi32c0u1Szy8/PDifBt9KBcAXyEI5hcAAAA=";
constexpr const char* kDoisMembrosGzip =
    "H4sIAAAAAAACA7MpSi32c0u1Szy8/PDifBt9KBcAXyEI5hcAAAAfiwgAAAAAAAID0y1OTS/NS8kHAAIzzmsIAAAA";

TEST(RotinasBytesGZip, LeOQueOutroCompactadorEscreveu) {
  EXPECT_EQ(QString::fromUtf8(DescompactarGZip(QByteArray::fromBase64(kUmMembroGzip))),
            QStringLiteral("<resNFe>ação</resNFe>"));
  EXPECT_EQ(QString::fromUtf8(DescompactarGZip(QByteArray::fromBase64(kDoisMembrosGzip))),
            QStringLiteral("<resNFe>ação</resNFe>-segundo"));
}

TEST(RotinasBytesGZip, IdaEVoltaDeTextoGrandeEVazio) {
  QByteArray grande;
  for (int i = 0; i < 20000; ++i) grande += QByteArray::number(i * 7919 % 1000) + ';';
  const QByteArray gz = CompactarGZip(grande);
  EXPECT_TRUE(gz.startsWith("\x1f\x8b"));
  EXPECT_LT(gz.size(), grande.size());
  EXPECT_EQ(DescompactarGZip(gz), grande);
  EXPECT_EQ(DescompactarGZip(CompactarGZip(QByteArray())), QByteArray());
}

TEST(RotinasBytesGZip, OutroDescompactadorLeOQueEscrevemos) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray texto = "<distDFeInt versao=\"1.01\">ação</distDFeInt>";
  QProcess p;
  p.start(QStringLiteral("python3"), {QStringLiteral("-c"),
                                      QStringLiteral("import gzip,sys;sys.stdout.buffer.write(gzip.decompress(sys.stdin.buffer.read()))")});
  ASSERT_TRUE(p.waitForStarted());
  p.write(CompactarGZip(texto));
  p.closeWriteChannel();
  ASSERT_TRUE(p.waitForFinished());
  EXPECT_EQ(p.readAllStandardOutput(), texto);
}

TEST(RotinasBytesGZip, DadosQueNaoSaoGzipLevantamErro) {
  const QByteArray inteiro = CompactarGZip("conteudo de teste");
  for (const QByteArray& ruim : {QByteArray(), QByteArray("texto comum"), inteiro.left(inteiro.size() - 6)})
    EXPECT_THROW(DescompactarGZip(ruim), EVAZaDFeException) << ruim.toHex().toStdString();
}

}  // namespace
