// test-label: unit
// The backups' names, settings and folders: archive and temporary names of
// the day, the stored subfolder list, the files never copied, the deletion
// of old archives and the stale check.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "foundation/ini/perfil.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "shell/backup_exclusao.h"
#include "shell/backup_geracao.h"
#include "shell/backup_nomes.h"
#include "shell/backup_verificacao.h"
#include "testsupport/pasta_teste.h"

namespace {
class BackupArquivos : public ::testing::Test {
protected:
  void SetUp() override {
    Relogio::DefinirAgora([] { return QDateTime(QDate(2019, 6, 28), QTime(10, 0)); });
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    NomeFilial.clear();
    RegCli.Cadastro[EmpresaAtual].controle.clear();
  }
  QString Config(const QString& chave) {
    return TPerfil(QStringLiteral("\\ini\\config.ini")).ReadString(QStringLiteral("Backups"), chave);
  }
  // A file written dias days before 28/06/2019 10:00.
  void Arquivo(const QString& caminho, int dias) {
    QDir().mkpath(QFileInfo(caminho).path());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.flush();   // the write must not come after the time set
    f.setFileTime(QDateTime(QDate(2019, 6, 28).addDays(-dias), QTime(9, 0)), QFileDevice::FileModificationTime);
  }

  PastaTeste pasta_;
  QTemporaryDir destino_;
};

TEST_F(BackupArquivos, NomeDoArquivoDoDiaEOsSeguintes) {
  EXPECT_EQ(Config("nomePadrao"), "");
  EXPECT_EQ(gerarNomeArquivoBackup(destino_.path()), "backup_Norvel_28_06_2019.7z");
  EXPECT_EQ(Config("nomePadrao"), "backup_Norvel");
  Arquivo(destino_.filePath("backup_Norvel_28_06_2019.7z"), 0);
  EXPECT_EQ(gerarNomeArquivoBackup(destino_.path()), "backup_Norvel_28_06_2019_1.7z");
  Arquivo(destino_.filePath("backup_Norvel_28_06_2019_1.7z"), 0);
  EXPECT_EQ(CaminhoArquivoBackup(destino_.path()), destino_.filePath("backup_Norvel_28_06_2019_2.7z"));
  EXPECT_EQ(CaminhoArquivoBackup(""), "");

  // The temporary folder's name grows on the name already extended.
  EXPECT_EQ(gerarPastaTemp(destino_.path()), "norvelTmp28_06_2019");
  QDir(destino_.path()).mkdir("norvelTmp28_06_2019");
  QDir(destino_.path()).mkdir("norvelTmp28_06_2019_1");
  EXPECT_EQ(gerarPastaTemp(destino_.path()), "norvelTmp28_06_2019_1_2");
}

TEST_F(BackupArquivos, NomeNoFtpLevaControleEFilial) {
  RegCli.Cadastro[EmpresaAtual].controle = "A17";
  EXPECT_EQ(NomeFtpDiario(), "A17_28_06_2019.7z");
  NomeFilial = "Centro";
  EXPECT_EQ(NomeFtpDiario(), "A17_Centro_28_06_2019.7z");
}

TEST_F(BackupArquivos, ListaDeSubpastasArmazenada) {
  const struct {
    const char* armazenada;
    bool doc;
    const char* resultado;
  } casos[] = {
      {"", false, "db;ini;modelos"},
      {"", true, "db;ini;doc;modelos"},
      {"db;ini;doc;modelos", false, "db;ini;modelos"},
      {"db;ini;modelos", true, "db;ini;modelos;doc"},
      {"db;ini;doc;modelos", true, "db;ini;doc;modelos"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(AtualizarListaDiretorios(c.armazenada, c.doc, c.doc ? "db;ini;doc;modelos" : "db;ini;modelos"),
              c.resultado)
        << c.armazenada << " " << c.doc;
}

TEST_F(BackupArquivos, FontesUmaSoInexistenteViraPastaDoSistema) {
  TPerfil ini("\\ini\\config.ini");
  ini.WriteString("Backups", "caminho0", "/nao/existe/mesmo");
  EXPECT_EQ(LerCaminhosBackup(), QStringList{PastaSistema});
  EXPECT_EQ(Config("caminho0"), PastaSistema);

  GravarCaminhosBackup({destino_.path(), "/outra", "/terceira"});
  GravarCaminhosBackup({destino_.path(), "/nao/existe"});
  EXPECT_EQ(LerCaminhosBackup(), (QStringList{destino_.path(), "/nao/existe"}));
  EXPECT_FALSE(ini.ValueExists("Backups", "caminho2"));
}

TEST_F(BackupArquivos, ArquivosQueNuncaSaoCopiados) {
  for (const char* nome : {"a.PDF", "b.pdf", "c.exe", "d.LCK1", "e.lck", "f.x01", "g.YG0", "h.db", "i.zip"})
    EXPECT_TRUE(ArquivoExcluidoDoBackup(QString("/p/") + nome)) << nome;
  for (const char* nome : {"a.txt", "b.ini", "semextensao", "c.dbf", "d.xml", "e.pdf.txt"})
    EXPECT_FALSE(ArquivoExcluidoDoBackup(QString("/p/") + nome)) << nome;
}

TEST_F(BackupArquivos, ApagaOsVelhosMaisAntigosPrimeiro) {
  // Eight archives, seven older than 30 days: 5 kept, the two oldest go.
  const int idades[] = {40, 90, 31, 60, 35, 120, 45, 2};
  for (int i = 0; i < 8; ++i) Arquivo(destino_.filePath(QString("arq%1.7z").arg(i)), idades[i]);
  Arquivo(destino_.filePath("notas.txt"), 200);
  const QStringList apagados = deletarBackuDia(destino_.path(), 5, 30);
  EXPECT_EQ(apagados, (QStringList{destino_.filePath("arq5.7z"), destino_.filePath("arq1.7z")}));
  EXPECT_FALSE(QFile::exists(destino_.filePath("arq5.7z")));
  EXPECT_TRUE(QFile::exists(destino_.filePath("arq3.7z")));
  EXPECT_TRUE(QFile::exists(destino_.filePath("notas.txt")));
  // Six left: no more old archives than the five kept, nothing goes.
  EXPECT_TRUE(deletarBackuDia(destino_.path(), 5, 30).isEmpty());
}

TEST_F(BackupArquivos, SubpastasContamMasSoAPastaPerde) {
  for (int i = 0; i < 4; ++i) Arquivo(destino_.filePath(QString("velho%1.7z").arg(i)), 100 + i);
  for (int i = 0; i < 4; ++i) Arquivo(destino_.filePath(QString("sub/x%1.7z").arg(i)), 100);
  // Eight in all (more than 3 kept), four old in the folder itself: one goes.
  EXPECT_EQ(deletarBackuDia(destino_.path(), 3, 30), QStringList{destino_.filePath("velho3.7z")});
  EXPECT_EQ(QDir(destino_.filePath("sub")).count(), 6u);   // four archives, "." and ".."
}

TEST_F(BackupArquivos, PastaDesatualizadaAposQuatroDias) {
  const struct {
    const char* nome;
    int dias;
    bool desatualizada;
  } casos[] = {
      {"backup_Norvel_25_06_2019.7z", 3, false},
      {"backup_Norvel_24_06_2019.7z", 4, true},
      {"Backup_Norvel_28_06_2019.7z", 0, true},   // "backup" as written
      {"backup_hoje.zip", 0, true},
  };
  for (const auto& c : casos) {
    QTemporaryDir pasta;
    Arquivo(pasta.filePath(c.nome), c.dias);
    EXPECT_EQ(PastaBackupDesatualizada(pasta.path()), c.desatualizada) << c.nome;
  }
  EXPECT_TRUE(PastaBackupDesatualizada(destino_.filePath("nao_existe")));
  EXPECT_TRUE(PastaBackupDesatualizada(""));
}
}  // namespace
