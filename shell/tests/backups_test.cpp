// test-label: db
// "Backup" of the main menu: the program folder's data and a dump of the
// database packed into a tested 7z archive in the chosen folders; what it
// leaves out, and what stops it.
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "shell/backup_geracao.h"
#include "shell/tests/backup_teste.h"

namespace {
class BackupsTeste : public BackupTeste {
protected:
  void SetUp() override {
    BackupTeste::SetUp();
    if (HasFatalFailure()) return;
    conexao->ExecSQL("create table bkp_clientes (cod integer primary key, nom text)");
    conexao->ExecSQL("insert into bkp_clientes values (1, 'Ana'), (2, 'Bia')");
    Escrever(pasta.Arquivo("db/clientes.txt"), "clientes");
    Escrever(pasta.Arquivo("db/xml/nota.xml"), "<nota/>");
    Escrever(pasta.Arquivo("modelos/carta.txt"), "carta");
    Escrever(pasta.Arquivo("modelos/manual.PDF"));
    Escrever(pasta.Arquivo("db/tabela.LCK1"));
    Escrever(pasta.Arquivo("db/antigo.7z"));
    Escrever(pasta.Arquivo("doc/contrato.txt"));   // only with "Backup da pasta DOC"
  }
  QString Topo() const { return QFileInfo(pasta.Caminho()).fileName(); }
  QString Arquivo(const char* nome) const { return destino.filePath(nome); }
};

// A person makes a backup: the archive of the day holds the data and the
// dump, none of what is never copied, and passes the tests; the next one
// the same day takes the next name.
TEST_F(BackupsTeste, ArquivoDoDiaComDadosEDump) {
  ASSERT_TRUE(Iniciar());
  const QString memo = FazerBackup();
  EXPECT_TRUE(memo.contains("compactação consistente")) << memo.toStdString();
  EXPECT_TRUE(memo.contains("backup finalizado"));
  EXPECT_FALSE(memo.contains(pasta.Arquivo("modelos/manual.PDF")));
  EXPECT_TRUE(QDir(temporaria.path()).isEmpty());   // the temporary copy is gone

  const auto entradas = LerArquivo(Arquivo("backup_Norvel_28_06_2019.7z"));
  QStringList nomes;
  for (const auto& [nome, dados] : entradas) nomes << nome;
  const QString t = Topo() + "/";
  for (const QString& esperado : {t + "db/clientes.txt", t + "db/xml/nota.xml", t + "modelos/carta.txt",
                                  t + nomeBanco + ".backup", QString("lista.txt")})
    EXPECT_TRUE(nomes.contains(esperado)) << esperado.toStdString() << "\n" << nomes.join("\n").toStdString();
  for (const QString& nome : nomes)
    for (const char* fora : {".PDF", ".LCK1", ".7z", "contrato.txt"})
      EXPECT_FALSE(nome.endsWith(fora)) << nome.toStdString();
  EXPECT_EQ(entradas.at(t + "db/clientes.txt"), "clientes");
  EXPECT_TRUE(entradas.at("lista.txt").contains((t + "db/clientes.txt").toUtf8()));

  // The dump restores the test's table.
  QTemporaryDir extraido;
  Escrever(extraido.filePath("d.backup"), entradas.at(t + nomeBanco + ".backup"));
  QProcess restore;
  restore.start("pg_restore", {"--list", extraido.filePath("d.backup")});
  ASSERT_TRUE(restore.waitForFinished(60000));
  EXPECT_EQ(restore.exitCode(), 0);
  EXPECT_TRUE(restore.readAllStandardOutput().contains("TABLE public bkp_clientes"));

  const QString sete = QStandardPaths::findExecutable("7zz");
  if (!sete.isEmpty()) {
    QProcess teste;
    teste.start(sete, {"t", Arquivo("backup_Norvel_28_06_2019.7z")});
    ASSERT_TRUE(teste.waitForFinished(60000));
    EXPECT_EQ(teste.exitCode(), 0) << teste.readAllStandardOutput().toStdString();
  }

  EXPECT_TRUE(FazerBackup().contains("compactação consistente"));
  EXPECT_TRUE(QFile::exists(Arquivo("backup_Norvel_28_06_2019_1.7z")));
  EXPECT_EQ(LerConfigBackups("listaDiretorioBackup"), "db;ini;modelos");
}

// The DOC box takes the doc folder, and the second folder gets its copy.
TEST_F(BackupsTeste, PastaDocESegundoDestino) {
  QTemporaryDir segundo;
  ConfigBackups("caminhoBackup2", segundo.path());
  Escrever(segundo.filePath("backup_Norvel_28_06_2019.7z"), "de ontem");   // the second folder's name moves on
  DumpFeitoUmaVez();
  ASSERT_TRUE(Iniciar());
  FazerBackup({}, [](TFormBackups& f) { f.cbEnvPasDoc->setChecked(true); });
  const auto entradas = LerArquivo(segundo.filePath("backup_Norvel_28_06_2019_1.7z"));
  EXPECT_EQ(entradas.count(Topo() + "/doc/contrato.txt"), 1u);
  EXPECT_EQ(entradas.size(), LerArquivo(Arquivo("backup_Norvel_28_06_2019.7z")).size());
  EXPECT_EQ(LerConfigBackups("listaDiretorioBackup"), "db;ini;doc;modelos");
}

TEST_F(BackupsTeste, DuasFontesDeMesmoNome) {
  QTemporaryDir a, b;
  Escrever(a.filePath("dados/db/um.txt"), "um");
  Escrever(b.filePath("dados/db/dois.txt"), "dois");
  ConfigBackups("caminho0", a.filePath("dados"));
  ConfigBackups("caminho1", b.filePath("dados"));
  DumpFeitoUmaVez();
  ASSERT_TRUE(Iniciar());
  FazerBackup();
  const auto entradas = LerArquivo(Arquivo("backup_Norvel_28_06_2019.7z"));
  EXPECT_EQ(entradas.at("dados/db/um.txt"), "um");
  EXPECT_EQ(entradas.at("dados_1/db/dois.txt"), "dois");
  EXPECT_EQ(entradas.count("dados_1/" + nomeBanco + ".backup"), 1u);
}

// A file that cannot be read is listed, and the backup says it is incomplete.
TEST_F(BackupsTeste, ArquivoIlegivelDeixaOBackupIncompleto) {
  ASSERT_TRUE(QFile::link("/nao/existe/perdido.txt", pasta.Arquivo("db/perdido.txt")));
  DumpFeitoUmaVez();
  ASSERT_TRUE(Iniciar());
  const QString memo = FazerBackup({"Backup incompleto"});
  EXPECT_TRUE(memo.contains("Não copiado: " + pasta.Arquivo("db/perdido.txt"))) << memo.toStdString();
  EXPECT_TRUE(memo.contains("backup incompleto: 1 arquivo(s) não copiado(s)"));
  EXPECT_FALSE(memo.contains("backup finalizado"));
  EXPECT_EQ(LerArquivo(Arquivo("backup_Norvel_28_06_2019.7z")).count(Topo() + "/db/clientes.txt"), 1u);
}

TEST_F(BackupsTeste, SemPgDumpNaoHaBackup) {
  ASSERT_TRUE(Iniciar());
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", "");
  const QString memo = FazerBackup({"Não foi possível fazer backup", "Erro no backup"});
  qputenv("PATH", path);
  EXPECT_TRUE(memo.contains("erro ao compactar banco " + nomeBanco)) << memo.toStdString();
  EXPECT_TRUE(memo.contains("backup não concluído: dump do banco " + nomeBanco + ": pg_dump não encontrado"));
  EXPECT_FALSE(memo.contains("backup finalizado"));
  EXPECT_FALSE(memo.contains("compactando:"));
  EXPECT_TRUE(QDir(temporaria.path()).isEmpty());
  EXPECT_TRUE(QDir(destino.path()).isEmpty());

  PedidoBackup p;
  p.fontes = {pasta.Caminho()};
  p.subpastas = {"db"};
  p.arquivo = Arquivo("direto.7z");
  p.pastaTemp = temporaria.filePath("direto");
  p.banco.Banco = nomeBanco;
  EXPECT_FALSE(gerarTodoBackup(p, {}).ok);
  EXPECT_FALSE(QFileInfo::exists(p.pastaTemp));
}

TEST_F(BackupsTeste, DestinoInexistentePedeOutro) {
  ConfigBackups("caminhoBackup", "/nao/existe");
  ASSERT_TRUE(Iniciar());
  FazerBackup({"O caminho /nao/existe não existe. Favor inserir um caminho válido."}, [this](TFormBackups&) {
    dialogos.EsperarArquivo("Salvar onde:", {destino.path()});   // "abrir" after the message
  });
  EXPECT_TRUE(QDir(destino.path()).isEmpty());
  EXPECT_EQ(LerConfigBackups("caminhoBackup"), destino.path());   // the folder chosen is kept
  EXPECT_EQ(Form()->EditBackup->text(), destino.filePath("backup_Norvel_28_06_2019.7z"));
}

// A step that fails (the dump, the packing, a copy) ends the backup as not
// done, naming the step and the dump's own words; no e-mail copy goes.
TEST_F(BackupsTeste, EtapaFalhaNaoConcluiOBackup) {
  QTemporaryDir segundo;
  const QString pastaArquivo = "$(dirname \"$(dirname \"$ARQ\")\")/backup_Norvel_28_06_2019.7z";
  const struct {
    const char* nome;
    QString dump;      // the dump program's body
    QString etapa;     // the status line's start after "backup não concluído: "
  } casos[] = {
      {"dump",
       "echo 'pg_dump: error: connection to server failed: FATAL:  too many connections' >&2; exit 1",
       "dump do banco " + nomeBanco + ": pg_dump: error: connection to server failed: FATAL:  too many connections"},
      {"compactação", "\"$REAL\" \"$@\" && mkdir \"" + pastaArquivo + "\"", "compactação: não foi possível gravar "},
      {"cópia", "\"$REAL\" \"$@\" && rm -rf '" + segundo.path() + "'",
       "cópia para " + segundo.filePath("backup_Norvel_28_06_2019.7z") + ": não foi possível gravar o arquivo"},
  };
  ConfigBackups("caminhoBackup2", segundo.path());
  ASSERT_TRUE(Iniciar());
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    QDir().mkpath(segundo.path());
    PgDumpDaPasta(c.dump);
    const QString memo = FazerBackup({"Erro no backup"}, [](TFormBackups& f) {
      f.cbEnvSup->setChecked(true);
      f.eEndSup->setText("suporte@norvel.com.br");
    });
    EXPECT_TRUE(memo.contains("backup não concluído: " + c.etapa)) << memo.toStdString();
    EXPECT_FALSE(memo.contains("backup finalizado"));
    EXPECT_FALSE(memo.contains("Enviando Copia"));
    EXPECT_TRUE(QDir(temporaria.path()).isEmpty());
    QString aviso;
    for (const auto& p : dialogos.Pedidos())
      if (p.titulo == "Erro no backup") aviso = p.texto;
    EXPECT_EQ(aviso, "Erro em gerar o backup.|" + memo.split('\n').filter("backup não concluído").value(0));
  }
}

// The e-mail copy with an address that fails the check sends nothing.
TEST_F(BackupsTeste, EnderecoDeSuporteInvalidoParaACopia) {
  DumpFeitoUmaVez();
  ASSERT_TRUE(Iniciar());
  const QString memo = FazerBackup({"Email suporte#1@norvel.com.br inválido"}, [](TFormBackups& f) {
    f.cbEnvSup->click();
    f.eEndSup->setText("ok@norvel.com.br, suporte#1@norvel.com.br");
  });
  EXPECT_TRUE(memo.contains("backup finalizado"));
  EXPECT_FALSE(memo.contains("Enviando Copia"));
  EXPECT_TRUE(QFile::exists(Arquivo("backup_Norvel_28_06_2019.7z")));
}
}  // namespace
