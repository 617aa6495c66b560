// test-label: unit
// The label barcodes drawn on a page and read back by a scanner program, for
// each symbology and orientation; zint's own rendering of the same data
// reads alike.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include "reports/engine/codigo_barras.h"

namespace {

constexpr double kPixelsPorMm = 300 / 25.4;

// What zbarimg reads in the picture ("" when nothing).
QString Ler(const QImage& imagem, const QTemporaryDir& pasta, const QString& nome) {
  const QString arquivo = pasta.filePath(nome);
  EXPECT_TRUE(imagem.save(arquivo));
  QProcess zbar;
  zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), arquivo});
  zbar.waitForFinished(30000);
  return QString::fromLatin1(zbar.readAllStandardOutput()).trimmed();
}

// The barcode drawn at (5 mm, 5 mm) of a white 120 x 120 mm page.
QImage Desenhar(const QString& dados, const EstiloBarras& estilo, bool* desenhou) {
  QImage imagem(int(120 * kPixelsPorMm), int(120 * kPixelsPorMm), QImage::Format_RGB32);
  imagem.fill(Qt::white);
  QPainter p(&imagem);
  *desenhou = DesenharBarrasEtiqueta(p, QPointF(5, 5), kPixelsPorMm, dados, estilo);
  return imagem;
}

TEST(BarrasEtiqueta, CadaSimbologiaECadaOrientacaoSaoLidasComoOsDados) {
  struct Caso {
    SimbologiaBarras simbologia;
    QString dados;
    QString lido;
    int argumentoZint;
  } casos[] = {
      {SimbologiaBarras::Intercalado2de5, "000012", "000012", 3},
      {SimbologiaBarras::Intercalado2de5, "1234567", "01234567", 3},
      {SimbologiaBarras::Ean13, "789100000001", "7891000000014", 13},
      {SimbologiaBarras::Ean13, "7891000000014", "7891000000014", 13},
      {SimbologiaBarras::Code128, QStringLiteral("Ò00000042"), "00000042", 20},
      {SimbologiaBarras::Code128, QStringLiteral("Ò00120003450006789005"), "00120003450006789005", 20},
      {SimbologiaBarras::Intercalado2de5, QStringLiteral("Ò00000042"), "00000042", 20},
  };
  QTemporaryDir pasta;
  int n = 0;
  for (const Caso& c : casos)
    for (int rotacao : {0, 1, 2, 3}) {
      EstiloBarras estilo;
      estilo.simbologia = c.simbologia;
      estilo.numeros = rotacao % 2 == 0;
      estilo.barraMm = 0.33;
      estilo.alturaMm = 12;
      estilo.orientacao = OrientacaoDaRotacao(rotacao);
      bool desenhou = false;
      const QImage imagem = Desenhar(c.dados, estilo, &desenhou);
      ASSERT_TRUE(desenhou) << c.dados.toStdString();
      EXPECT_EQ(Ler(imagem, pasta, QStringLiteral("b%1.png").arg(n++)), c.lido)
          << c.dados.toStdString() << " rotacao " << rotacao;
    }
  // zint's own picture of the same data reads the same.
  for (const Caso& c : casos) {
    const QString arquivo = pasta.filePath(QStringLiteral("z%1.png").arg(n++));
    QString dados = c.dados;
    dados.remove(QChar(0xD2));
    if (c.argumentoZint == 3 && dados.size() % 2) dados.prepend(u'0');
    QProcess zint;
    zint.start(QStringLiteral("zint"), {QStringLiteral("-b"), QString::number(c.argumentoZint),
                                        QStringLiteral("--scale=4"), QStringLiteral("-o"), arquivo,
                                        QStringLiteral("-d"), dados});
    ASSERT_TRUE(zint.waitForFinished(30000));
    EXPECT_EQ(Ler(QImage(arquivo), pasta, QStringLiteral("r%1.png").arg(n++)), c.lido) << c.dados.toStdString();
  }
}

TEST(BarrasEtiqueta, DadosQueASimbologiaNaoLevaNaoDesenhamNada) {
  struct Caso {
    SimbologiaBarras simbologia;
    QString dados;
  } casos[] = {
      {SimbologiaBarras::Intercalado2de5, "12A4"},
      {SimbologiaBarras::Intercalado2de5, ""},
      {SimbologiaBarras::Ean13, "12345678901"},
      {SimbologiaBarras::Ean13, "7891000000015"},   // wrong check digit
      {SimbologiaBarras::Ean13, "78910000000141"},
  };
  for (const Caso& c : casos) {
    EstiloBarras estilo;
    estilo.simbologia = c.simbologia;
    bool desenhou = true;
    const QImage imagem = Desenhar(c.dados, estilo, &desenhou);
    EXPECT_FALSE(desenhou) << c.dados.toStdString();
    EXPECT_EQ(imagem.pixel(int(6 * kPixelsPorMm), int(6 * kPixelsPorMm)), QColor(Qt::white).rgb());
  }
}

TEST(BarrasEtiqueta, RotacaoDoLayoutModuloQuatro) {
  const std::pair<int, OrientacaoBarras> casos[] = {
      {0, OrientacaoBarras::EsquerdaDireita}, {4, OrientacaoBarras::EsquerdaDireita},
      {1, OrientacaoBarras::BaixoCima},       {2, OrientacaoBarras::DireitaEsquerda},
      {3, OrientacaoBarras::CimaBaixo},       {7, OrientacaoBarras::CimaBaixo},
  };
  for (auto [r, o] : casos) EXPECT_EQ(OrientacaoDaRotacao(r), o) << r;
}

}  // namespace
