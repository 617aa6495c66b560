// test-label: net
// The SNTP clock and FTP transfers against local servers of our own.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "foundation/internet/ftp.h"
#include "foundation/internet/rede.h"
#include "foundation/relogio.h"
#include "platform/curl_transferencias.h"
#include "platform/rede_qt.h"
#include "testsupport/rede/processo_falso.h"
#include "testsupport/rede/sntp_falso.h"

namespace {
// The workstation as on line or off line, whatever its interfaces say.
class RedeDoTeste : public ServicosRedeQt {
public:
  bool conectado = true;
  bool Conectado() override { return conectado; }
};

class RedeTeste : public ::testing::Test {
protected:
  void SetUp() override {
    anterior_ = InstalarServicosRede(&rede_);
    Relogio::DefinirAgora([] { return QDateTime(QDate(2020, 2, 2), QTime(8, 0)); });
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    InstalarServicosRede(anterior_);
  }
  RedeDoTeste rede_;
  ServicosRede* anterior_ = nullptr;
};
}  // namespace

TEST_F(RedeTeste, DataHoraDoServidorSenaoORelogioLocal) {
  const QDateTime hora(QDate(2031, 7, 14), QTime(15, 30, 12, 250), Qt::UTC);
  SntpFalso sntp(hora);
  EXPECT_EQ(DataHoraInternet(sntp.Servidor()).toUTC(), hora);
  EXPECT_EQ(sntp.Pedidos(), 1);

  // Nobody answers on that port: the local clock after at most 500 ms.
  EXPECT_EQ(DataHoraInternet("127.0.0.1:9"), QDateTime(QDate(2020, 2, 2), QTime(8, 0)));
  // Off line: the local clock, the server not even asked.
  rede_.conectado = false;
  EXPECT_EQ(DataHoraInternet(sntp.Servidor()), QDateTime(QDate(2020, 2, 2), QTime(8, 0)));
  EXPECT_EQ(sntp.Pedidos(), 1);
}

TEST(Ftp, EnviaERecebeUmArquivo) {
  TransferenciasCurl curl;
  TransferenciasInternet* anterior = InstalarTransferencias(&curl);
  QTemporaryDir servidor;
  QTemporaryDir local;
  ProcessoFalso ftp("ftp_falso.py", {"--pasta", servidor.path(), "--usuario", "filial", "--senha", "s3nh@"});
  ASSERT_GT(ftp.Porta(), 0);
  QByteArray dados;
  for (int i = 0; i < 30000; ++i) dados += static_cast<char>(i % 251);
  {
    QFile f(local.filePath("saida.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
  }
  ASSERT_TRUE(ftpEnvTxt("filial", "s3nh@", ftp.Servidor(), local.filePath("saida.txt"), "remoto.txt"));
  QFile enviado(servidor.filePath("remoto.txt"));
  ASSERT_TRUE(enviado.open(QIODevice::ReadOnly));
  EXPECT_EQ(enviado.readAll(), dados);

  ASSERT_TRUE(ftpRecTxt("filial", "s3nh@", ftp.Servidor(), local.filePath("volta.txt"), "remoto.txt"));
  QFile recebido(local.filePath("volta.txt"));
  ASSERT_TRUE(recebido.open(QIODevice::ReadOnly));
  EXPECT_EQ(recebido.readAll(), dados);

  EXPECT_FALSE(ftpEnvTxt("filial", "errada", ftp.Servidor(), local.filePath("saida.txt"), "x.txt"));
  EXPECT_FALSE(ftpRecTxt("filial", "s3nh@", ftp.Servidor(), local.filePath("nada.txt"), "naoexiste.txt"));
  EXPECT_FALSE(QFile::exists(local.filePath("nada.txt")));
  InstalarTransferencias(anterior);
}
