#include <gtest/gtest.h>

#include <QFile>

#include "foundation/erros.h"
#include "foundation/impressao/comandos.h"
#include "foundation/ini/perfil.h"
#include "testsupport/impressao_falsa.h"
#include "testsupport/pasta_teste.h"

namespace {

TEST(CodigosParaCaracteres, Tabela) {
  struct Caso {
    const char* codigos;
    QByteArray esperado;
  } casos[] = {
      {"27,69", QByteArray("\x1B\x45")},
      {"", QByteArray()},
      {"15", QByteArray("\x0F")},
      {" 27 , 64 ", QByteArray("\x1B@")},
      {"0,255", QByteArray("\x00\xFF", 2)},
  };
  for (const Caso& c : casos) EXPECT_EQ(CodigosParaCaracteres(QString::fromLatin1(c.codigos)), c.esperado) << c.codigos;
}

TEST(CodigosParaCaracteres, CodigoInvalidoLevantaErro) {
  for (const char* ruim : {"27,x", "256", "-1", "27,,64"})
    EXPECT_THROW(CodigosParaCaracteres(QString::fromLatin1(ruim)), EConvertError) << ruim;
}

class Comandos : public ::testing::Test {
protected:
  void TearDown() override { ComandosImpressora = tComImp{}; }
  QString Ler(const QString& secao, const QString& chave) {
    return TPerfil(QStringLiteral("\\ini\\ComImp.ini")).ReadString(secao, chave, QStringLiteral("#"));
  }
  PastaTeste pasta;
  ImpressaoFalsa impressao;
};

TEST_F(Comandos, DriverNovoGanhaSecaoModelo) {
  impressao.Adicionar(QStringLiteral("Matricial"), QStringLiteral("Epson LX-300"));
  CarregarComandosImpressora(QStringLiteral("Matricial"));

  EXPECT_EQ(Ler(QStringLiteral("Impressoras"), QStringLiteral("Matricial")), QStringLiteral("Epson LX-300"));
  const QString d = QStringLiteral("Epson LX-300");
  EXPECT_EQ(Ler(d, QStringLiteral("ComandoExemplo")), QStringLiteral("27,87,49"));
  EXPECT_EQ(Ler(d, QStringLiteral("liga.ReIniImp")), QStringLiteral("27,64"));
  EXPECT_EQ(Ler(d, QStringLiteral("liga.Condencado")), QStringLiteral("15"));
  EXPECT_EQ(Ler(d, QStringLiteral("liga.Normal")), QStringLiteral("18"));
  for (const char* vazia : {"liga.EspLinZer", "liga.tamanhoDuplo", "liga.Italico", "liga.Sublinhado",
                            "liga.Negrito", "liga.Centralizado", "liga.Draft", "desl.TamanhoDuplo",
                            "desl.Italico", "desl.Sublinhado", "desl.Negrito"})
    EXPECT_EQ(Ler(d, QString::fromLatin1(vazia)), QString()) << vazia;

  // The first load uses what it read: condensed 15, no reset yet.
  EXPECT_EQ(ComandosImpressora.liga.Condencado, QByteArray("\x0F"));
  EXPECT_EQ(ComandosImpressora.liga.Normal, QByteArray("\x12"));
  EXPECT_TRUE(ComandosImpressora.liga.ReInicalizaImp.isEmpty());

  CarregarComandosImpressora(QStringLiteral("Matricial"));
  EXPECT_EQ(ComandosImpressora.liga.ReInicalizaImp, QByteArray("\x1B@"));
}

TEST_F(Comandos, SecaoIncompletaGuardaOsValoresQueTem) {
  impressao.Adicionar(QStringLiteral("Laser"), QStringLiteral("HP"));
  {
    TPerfil ini(QStringLiteral("\\ini\\ComImp.ini"));
    ini.WriteString(QStringLiteral("HP"), QStringLiteral("liga.Negrito"), QStringLiteral("27,69"));
    ini.WriteString(QStringLiteral("HP"), QStringLiteral("liga.ReIniImp"), QStringLiteral("27,116"));
  }
  CarregarComandosImpressora(QStringLiteral("Laser"));
  EXPECT_EQ(Ler(QStringLiteral("HP"), QStringLiteral("liga.Negrito")), QStringLiteral("27,69"));
  EXPECT_EQ(Ler(QStringLiteral("HP"), QStringLiteral("liga.ReIniImp")), QStringLiteral("27,116"));
  EXPECT_EQ(ComandosImpressora.liga.Negrito, QByteArray("\x1B\x45"));
  EXPECT_EQ(ComandosImpressora.liga.ReInicalizaImp, QByteArray("\x1Bt"));
}

TEST_F(Comandos, ImpressoraSemDriverFicaSemCodigos) {
  ComandosImpressora.liga.Negrito = "x";
  impressao.Adicionar(QStringLiteral("Generica"));
  CarregarComandosImpressora(QStringLiteral("Generica"));
  EXPECT_TRUE(ComandosImpressora.liga.Negrito.isEmpty());
  EXPECT_TRUE(ComandosImpressora.liga.Condencado.isEmpty());
  EXPECT_EQ(Ler(QStringLiteral("Impressoras"), QStringLiteral("Generica")), QString());
}

TEST_F(Comandos, SemImpressoraNadaSeGrava) {
  ComandosImpressora.liga.Negrito = "x";
  CarregarComandosImpressora(QString());
  EXPECT_TRUE(ComandosImpressora.liga.Negrito.isEmpty());
  EXPECT_FALSE(QFile::exists(pasta.Arquivo(QStringLiteral("ini/ComImp.ini"))));
}

}  // namespace
