#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/destino_impressao.h"
#include "platform/impressora_recibo.h"
#include "testsupport/impressao_falsa.h"
#include "testsupport/pasta_teste.h"

namespace {

QByteArray Ler(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray kCorteTotal("\x1D\x56\x41\x00", 4);

TEST(ImpressoraRecibo, AcrescentaPontoECorteAoArquivo) {
  QTemporaryDir dir;
  const QString caminho = dir.filePath(QStringLiteral("BEMATECH.txt"));
  {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Cupom\r\n");
  }
  ImpressoraRecibo r;
  EXPECT_EQ(r.ConfiguraModeloImpressora(7), 1);
  ASSERT_EQ(r.IniciaPorta(caminho), 1);
  EXPECT_EQ(r.BematechTX(QString::fromUtf8("ç.")), 1);
  EXPECT_EQ(r.AcionaGuilhotina(1), 1);
  // Nothing arrives before the port is closed.
  EXPECT_EQ(Ler(caminho), QByteArray("Cupom\r\n"));
  EXPECT_EQ(r.FechaPorta(), 1);
  EXPECT_EQ(Ler(caminho), QByteArray("Cupom\r\n\x87.") + kCorteTotal);
  EXPECT_EQ(ImpressoraRecibo::ComandoCorte(0), QByteArray("\x1D\x56\x42\x00", 4));
}

TEST(ImpressoraRecibo, DestinoInalcancavelNaoAbre) {
  ImpressoraRecibo r;
  EXPECT_EQ(r.IniciaPorta(QStringLiteral("/nao/existe/pasta/recibo.txt")), 0);
  EXPECT_EQ(r.BematechTX(QStringLiteral(".")), 0);
  EXPECT_EQ(r.FechaPorta(), 0);
}

TEST(ImpressoraRecibo, FilaRecebeUmTrabalhoBruto) {
  ImpressaoFalsa impressao;
  impressao.Adicionar(QStringLiteral("BEMATECH"));
  ImpressoraRecibo r;
  ASSERT_EQ(r.IniciaPorta(QStringLiteral("BEMATECH")), 1);
  r.BematechTX(QStringLiteral("."));
  r.AcionaGuilhotina(1);
  EXPECT_EQ(r.FechaPorta(), 1);
  ASSERT_EQ(impressao.Enviados().size(), 1u);
  EXPECT_EQ(impressao.Enviados()[0].impressora, QStringLiteral("BEMATECH"));
  EXPECT_EQ(impressao.Enviados()[0].dados, QByteArray(".") + kCorteTotal);
}

TEST(DestinoImpressao, PortasDispositivosFilasEArquivos) {
  PastaTeste pasta;
  ImpressaoFalsa impressao;
  impressao.Adicionar(QStringLiteral("Epson"));
  struct Caso {
    const char* destino;
    DestinoImpressao::Tipo tipo;
    QString caminho;
  } casos[] = {
      {"Epson", DestinoImpressao::Fila, QStringLiteral("Epson")},
      {"LPT1", DestinoImpressao::Dispositivo, QStringLiteral("/dev/lp0")},
      {"lpt2:", DestinoImpressao::Dispositivo, QStringLiteral("/dev/lp1")},
      {"COM1:", DestinoImpressao::Dispositivo, QStringLiteral("/dev/ttyS0")},
      {"/dev/usb/lp0", DestinoImpressao::Dispositivo, QStringLiteral("/dev/usb/lp0")},
      {"\\rel\\saida.txt", DestinoImpressao::Arquivo, pasta.Arquivo(QStringLiteral("rel/saida.txt"))},
  };
  for (const Caso& c : casos) {
    const DestinoImpressao d = ResolverDestinoImpressao(QString::fromLatin1(c.destino));
    EXPECT_EQ(d.tipo, c.tipo) << c.destino;
    EXPECT_EQ(d.caminho, c.caminho) << c.destino;
  }
}

}  // namespace
