// The barcode picture: its size, the bars against zint's own encoding of
// the same digits, and zbarimg reading our picture (and zint's) back.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include "finance/collection/boleto/codigo_barra.h"
#include "finance/collection/imagem_codigo_barra.h"
#include "finance/collection/tests/titulos_teste.h"

namespace {

using titulos_teste::ContasTeste;
using titulos_teste::TituloTeste;

QString ExecutarImagem(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  if (!p.waitForFinished(60000)) return QStringLiteral("(sem resposta)");
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The picture enlarged three times (whole pixels) inside a white margin,
// as a scanner would see a printed slip.
QImage AmpliadaComMargem(const QImage& imagem) {
  QImage r(imagem.width() * 3 + 80, imagem.height() * 3 + 80, QImage::Format_RGB32);
  r.fill(Qt::white);
  QPainter p(&r);
  p.drawImage(QRect(40, 40, imagem.width() * 3, imagem.height() * 3), imagem);
  return r;
}

// The row of modules: bars 1, spaces 0, a wide element three modules.
QString ModulosDoPadrao(const QString& padrao) {
  QString m;
  for (int i = 0; i < padrao.size(); ++i)
    m += QString(padrao.at(i) == QLatin1Char('1') ? 3 : 1, i % 2 == 0 ? QLatin1Char('1') : QLatin1Char('0'));
  return m;
}

QString ModulosDoZint(const QString& digitos) {
  const QString hex = ExecutarImagem(QStringLiteral("zint"), {QStringLiteral("-b"), QStringLiteral("3"),
                                                             QStringLiteral("--dump"), QStringLiteral("-d"), digitos});
  const QString nibbles = QString(hex).remove(QLatin1Char(' '));
  QString bits;
  for (QChar c : nibbles)
    bits += QStringLiteral("%1").arg(QString(c).toInt(nullptr, 16), 4, 2, QLatin1Char('0'));
  return bits;
}

TEST(ImagemCodigoBarra, TamanhoDasBarras) {
  const TgbCobCodBar codigo = TituloTeste("237").CodigoBarra();
  const QImage imagem = ImagemCodigoBarra(codigo);
  // Per digit two wide (3) and three narrow (1) elements; start 4, stop 5.
  EXPECT_EQ(imagem.width(), 4 + 44 * 9 + 5);
  EXPECT_EQ(imagem.height(), 50);
  EXPECT_EQ(QColor(imagem.pixel(0, 25)), QColor(Qt::black));   // the first start bar
  EXPECT_EQ(QColor(imagem.pixel(1, 25)), QColor(Qt::white));
}

TEST(ImagemCodigoBarra, CodigoComLetraMostraErro) {
  const QImage erro = ImagemCodigoBarra(TgbCobCodBar(QStringLiteral("1234X")));
  EXPECT_EQ(erro.height(), 50);
  EXPECT_NE(erro.width(), ImagemPadraoBarras(PadraoBarras(QStringLiteral("12340"))).width());
  int pretos = 0;
  for (int y = 0; y < erro.height(); ++y)
    for (int x = 0; x < erro.width(); ++x) pretos += QColor(erro.pixel(x, y)).lightness() < 128;
  EXPECT_GT(pretos, 10);   // the text, not a blank picture
}

TEST(ImagemCodigoBarra, BarrasIguaisAsDoZint) {
  for (const auto& c : ContasTeste()) {
    const QString digitos = TituloTeste(c).CodigoBarra().Codigo;
    QString nossos = ModulosDoPadrao(PadraoBarras(digitos));
    const QString deles = ModulosDoZint(digitos);
    nossos += QString((4 - nossos.size() % 4) % 4, QLatin1Char('0'));   // the dump comes in whole nibbles
    EXPECT_EQ(nossos, deles) << c.nome;
  }
}

TEST(ImagemCodigoBarra, ZbarimgLeNossaImagemEADoZint) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  for (const char* nome : {"237", "341-112", "748", "756-1"}) {
    const QString digitos = TituloTeste(nome).CodigoBarra().Codigo;
    const QString nossa = pasta.filePath(QStringLiteral("nossa.png"));
    ASSERT_TRUE(AmpliadaComMargem(ImagemCodigoBarra(TgbCobCodBar(digitos))).save(nossa));
    EXPECT_EQ(ExecutarImagem(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), nossa}),
              digitos)
        << nome;
    const QString zint = pasta.filePath(QStringLiteral("zint.png"));
    ExecutarImagem(QStringLiteral("zint"),
                   {QStringLiteral("-b"), QStringLiteral("3"), QStringLiteral("-o"), zint, QStringLiteral("-d"), digitos});
    EXPECT_EQ(ExecutarImagem(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), zint}), digitos)
        << nome;
  }
}

}  // namespace
