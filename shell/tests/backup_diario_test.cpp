// test-label: net
// The daily backup on the workstation named for it: it starts at the first
// tick at or after its time, once a day (the date is kept when it starts),
// and its archive reaches the FTP server under the installation's name.
#include <gtest/gtest.h>

#include "foundation/geral/banco.h"
#include "foundation/ini/ini.h"
#include "platform/curl_transferencias.h"
#include "shell/tests/backup_teste.h"
#include "testsupport/rede/processo_falso.h"

namespace {
class BackupDiarioTeste : public BackupTeste {
protected:
  void SetUp() override {
    BackupTeste::SetUp();
    if (HasFatalFailure()) return;
    anterior_ = InstalarTransferencias(&curl_);
    Escrever(pasta.Arquivo("db/clientes.txt"), "clientes");
    ConfigBackups("ativo", "1");
    ConfigBackups("horaInicio", "18:00");
    ConfigBackups("ComputadorBackup", RetornaNomeComputador().toLower());
    TPerfil("\\ini\\config.ini").WriteString("Instalacao.0", "controle", "A17");
  }
  void TearDown() override {
    InstalarTransferencias(anterior_);
    BackupTeste::TearDown();
  }
  TransferenciasCurl curl_;
  TransferenciasInternet* anterior_ = nullptr;
};

TEST_F(BackupDiarioTeste, UmaVezPorDiaAPartirDaHoraEChegaAoFtp) {
  QTemporaryDir servidor;
  ProcessoFalso ftp("ftp_falso.py", {"--pasta", servidor.path(), "--usuario", "backup", "--senha", "s3nh@"});
  ASSERT_GT(ftp.Porta(), 0);
  TPerfil servicos("\\ini\\servicos.ini");
  servicos.WriteString("BackupFtp", "Servidor", ftp.Servidor());
  servicos.WriteString("BackupFtp", "Usuario", "backup");
  servicos.WriteString("BackupFtp", "Senha", "s3nh@");
  // At start the target folder holds no recent backup.
  dialogos.EsperarMensagem("Verifique se esta fazendo backup corretamente", 1);
  ASSERT_TRUE(Iniciar());
  TFormBackups* f = Form();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->TimerbackupDia->isActive());
  EXPECT_EQ(f->TimerbackupDia->interval(), 600000);
  EXPECT_EQ(LerConfigBackups("TestouBackup"), "0");

  Hora(17, 59);
  f->TimerbackupDiaTimer();
  EXPECT_FALSE(f->Trabalhando());
  EXPECT_EQ(LerConfigBackups("DatabackupDia"), "");

  Hora(18, 0);
  dialogos.EsperarMensagem("Verifique se esta fazendo backup corretamente", 1);
  f->TimerbackupDiaTimer();
  EXPECT_TRUE(f->Trabalhando());
  EXPECT_EQ(LerConfigBackups("DatabackupDia"), "28/06/2019");   // written as it starts
  f->TimerbackupDiaTimer();                                      // a tick while it runs
  ASSERT_TRUE(Aguardar(*f));
  const QString memo = f->memStatus->toPlainText();
  EXPECT_TRUE(memo.startsWith("iniciado backup do dia: 28/06/2019 18:00")) << memo.toStdString();
  EXPECT_FALSE(memo.contains("falha ao enviar para ftp")) << memo.toStdString();
  EXPECT_FALSE(memo.contains("s3nh@"));
  const auto entradas = LerArquivo(servidor.filePath("A17_28_06_2019.7z"));
  EXPECT_EQ(entradas.count(QFileInfo(pasta.Caminho()).fileName() + "/db/clientes.txt"), 1u);
  EXPECT_TRUE(QFile::exists(destino.filePath("backup_Norvel_28_06_2019.7z")));

  Hora(18, 30);
  f->TimerbackupDiaTimer();
  EXPECT_FALSE(f->Trabalhando());
  EXPECT_EQ(QDir(destino.path()).entryList(QDir::Files).size(), 1);
  f->VerificaBackup(true);   // a backup of today: nothing to warn
  EXPECT_EQ(LerConfigBackups("TestouBackup"), "1");
}

// A daily run whose dump fails records it as not done, with the dump's own
// words, and sends neither the archive nor the e-mail copy.
TEST_F(BackupDiarioTeste, DumpFalhoFicaRegistrado) {
  ConfigBackups("EnvBacEmaDia", "1");
  ConfigBackups("EmailBackDia", "copia@norvel.com.br");
  PgDumpDaPasta("echo 'pg_dump: error: server closed the connection unexpectedly' >&2; exit 1");
  dialogos.EsperarMensagem("Verifique se esta fazendo backup corretamente", 1);
  ASSERT_TRUE(Iniciar());
  TFormBackups* f = Form();
  ASSERT_NE(f, nullptr);
  Hora(18, 0);
  dialogos.EsperarMensagem("Verifique se esta fazendo backup corretamente", 1);
  dialogos.EsperarMensagem("Erro no backup", 1);
  f->TimerbackupDiaTimer();
  ASSERT_TRUE(Aguardar(*f));
  const QString memo = f->memStatus->toPlainText();
  EXPECT_TRUE(memo.contains("backup não concluído: dump do banco " + nomeBanco +
                            ": pg_dump: error: server closed the connection unexpectedly"))
      << memo.toStdString();
  EXPECT_FALSE(memo.contains("backup finalizado"));
  EXPECT_FALSE(memo.contains("falha ao enviar para ftp"));
  EXPECT_FALSE(memo.contains("Enviando Copia"));
  EXPECT_TRUE(QDir(destino.path()).isEmpty());
}

// Another workstation never makes it, and says so when asked.
TEST_F(BackupDiarioTeste, SoNoComputadorDoBackup) {
  ConfigBackups("ComputadorBackup", "OUTRA-ESTACAO");
  ASSERT_TRUE(Iniciar());
  Hora(19, 0);
  Form()->TimerbackupDiaTimer();
  EXPECT_FALSE(Form()->Trabalhando());
  EXPECT_EQ(LerConfigBackups("DatabackupDia"), "");
  dialogos.EsperarMensagem("o computador para fazer backup não está marcado", 1);
  Form()->VerificaBackup(true);
  EXPECT_EQ(LerConfigBackups("TestouBackup"), "0");
}
}  // namespace
