// Folders and files: creating paths, listing and collecting for backups,
// relative paths, copies, and the option that says archives are 7z.
#include "foundation/arquivos/copia.h"
#include "foundation/arquivos/listagem.h"
#include "foundation/arquivos/pastas.h"
#include "foundation/arquivos/compactacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "foundation/erros.h"
#include "foundation/ini/perfil.h"
#include "foundation/relogio.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {
void CriarArquivo(const QString& caminho, const QByteArray& dados = "x", int diasAtras = 0) {
  QDir().mkpath(QFileInfo(caminho).absolutePath());
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(dados);
  f.close();
  if (diasAtras) {
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.setFileTime(QDateTime(QDate(2024, 5, 20).addDays(-diasAtras), QTime(12, 0)), QFileDevice::FileModificationTime);
  }
}

QStringList Nomes(const QStringList& caminhos) {
  QStringList nomes;
  for (const QString& c : caminhos) nomes << QFileInfo(c).fileName();
  return nomes;
}

class ArquivosTeste : public ::testing::Test {
protected:
  void SetUp() override { Relogio::DefinirAgora([] { return QDateTime(QDate(2024, 5, 20), QTime(10, 0)); }); }
  void TearDown() override { Relogio::DefinirAgora({}); }
  QString Em(const QString& relativo) const { return pasta.Arquivo(relativo); }
  PastaTeste pasta;
};
}  // namespace

TEST_F(ArquivosTeste, CriarCaminhoPastasApagaOArquivoNoCaminho) {
  CriarArquivo(Em("a/b"));
  ASSERT_TRUE(CriarCaminhoPastas(Em("a/b/c")));
  EXPECT_TRUE(QFileInfo(Em("a/b/c")).isDir());
  EXPECT_TRUE(CriarCaminhoPastas("\\novo\\dois"));   // under the program folder
  EXPECT_TRUE(QFileInfo(Em("novo/dois")).isDir());
}

TEST_F(ArquivosTeste, ListarPorExtensaoSemDiferencaDeCaixa) {
  CriarArquivo(Em("l/A.TXT"));
  CriarArquivo(Em("l/a.txt.bak"));
  CriarArquivo(Em("l/sub/b.txt"));
  QStringList lista;
  ListarArquivosPasta(Em("l"), lista, false, "txt", false, 0);
  EXPECT_EQ(lista, QStringList{"A.TXT"});
  lista.clear();
  ListarArquivosPasta(Em("l"), lista, true, "txt", true, 1);
  ASSERT_EQ(lista.size(), 2);
  EXPECT_TRUE(lista[0].endsWith(" - " + Em("l/A.TXT")));
  EXPECT_TRUE(QRegularExpression("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d - ").match(lista[0]).hasMatch()) << lista[0].toStdString();
}

TEST_F(ArquivosTeste, ColetarArquivos) {
  CriarArquivo(Em("c/backup.7z"));
  CriarArquivo(Em("c/nota.xml"));
  CriarArquivo(Em("c/NOTA2.XML"));
  CriarArquivo(Em("c/velha.xml"), "x", 40);
  CriarArquivo(Em("c/dados.txt"));
  CriarArquivo(Em("c/semextensao"));
  CriarArquivo(Em("c/sub/x.ini"));
  const struct {
    const char* caso;
    int recursivo;
    bool pastas;
    const char* extensoes;
    bool recentes;
    bool todos;
    QStringList esperado;
  } casos[] = {
      {"7z nunca; XML sempre", 0, false, ".TXT", false, false, {"NOTA2.XML", "dados.txt", "nota.xml", "velha.xml"}},
      {"só XML recentes", 0, false, ".TXT", true, false, {"NOTA2.XML", "dados.txt", "nota.xml"}},
      {"sem lista: todos menos 7z", 0, false, "", true, false, {"NOTA2.XML", "dados.txt", "nota.xml", "semextensao"}},
      {"todos", 0, false, ".TXT", true, true,
       {"NOTA2.XML", "backup.7z", "dados.txt", "nota.xml", "semextensao", "velha.xml"}},
      {"recursivo com pastas", 1, true, ".INI", true, false, {"NOTA2.XML", "nota.xml", "sub", "x.ini"}},
  };
  for (const auto& c : casos) {
    QStringList lista;
    ColetarArquivos(Em("c"), c.recursivo, c.pastas, c.extensoes, c.recentes, c.todos, lista);
    QStringList nomes = Nomes(lista);
    nomes.sort(Qt::CaseSensitive);
    QStringList esperado = c.esperado;
    esperado.sort(Qt::CaseSensitive);
    EXPECT_EQ(nomes, esperado) << c.caso;
  }
}

TEST(CaminhoRelativo, Exemplos) {
  const struct {
    const char* base;
    const char* arquivo;
    const char* esperado;
  } casos[] = {
      {"C:\\Prog\\a.exe", "C:\\Prog\\Db\\xml\\n.xml", "Db\\xml"},
      {"C:\\Prog\\a.exe", "C:\\Prog\\n.xml", ""},
      {"c:\\prog\\a.exe", "C:\\PROG\\Db\\n.xml", "Db"},
      {"\\\\servidor\\comp\\a.exe", "\\\\servidor\\comp\\Db\\n.xml", "Db"},
      {"/opt/norvel/norvel", "/opt/norvel/xml/2024/n.xml", "xml/2024"},
      {"/opt/norvel/norvel", "/srv/outro/n.xml", "/srv/outro"},
  };
  for (const auto& c : casos) EXPECT_EQ(CaminhoRelativo(c.base, c.arquivo), QString(c.esperado)) << c.arquivo;
}

TEST(ContemBits, TodosOsBitsDaMascara) {
  EXPECT_TRUE(ContemBits(0x16, 0x06));
  EXPECT_FALSE(ContemBits(0x12, 0x06));
}

TEST_F(ArquivosTeste, CopiasTamanhoEDataDoArquivo) {
  const QByteArray dados(20000, 'z');
  CriarArquivo(Em("origem.bin"), dados);
  CopiarArquivo("\\origem.bin", "\\nova\\copia.bin");   // the target's folder is made
  QFile copia(Em("nova/copia.bin"));
  ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
  EXPECT_EQ(copia.readAll(), dados);
  EXPECT_EQ(TamanhoArquivo("\\origem.bin"), 20000);
  EXPECT_THROW(TamanhoArquivo("\\falta.bin"), EArquivo);
  EXPECT_THROW(CopiarArquivo("\\falta.bin", "\\x.bin"), EArquivo);
  EXPECT_FALSE(DataHoraArquivo("\\falta.bin", true, true).isValid());
  EXPECT_EQ(DataHoraArquivo("\\origem.bin", true, false).time(), QTime(0, 0));
  EXPECT_EQ(DataHoraArquivo("\\origem.bin", false, true).date(), QDate(1899, 12, 30));
}

TEST_F(ArquivosTeste, CopiarPastaOuDizPorque) {
  CriarArquivo(Em("img/a.jpg"), "A");
  CriarArquivo(Em("img/sub/b.jpg"), "B");
  EXPECT_TRUE(CopiarPasta("\\img", Em("destino/Backup_Imagens")));
  EXPECT_TRUE(QFile::exists(Em("destino/Backup_Imagens/sub/b.jpg")));
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem(" Houve um erro na cópia das imagens: ", 1);
  EXPECT_FALSE(CopiarPasta("\\naoexiste", Em("destino2")));
}

TEST_F(ArquivosTeste, ApagarPasta) {
  CriarArquivo(Em("ap/a"));
  CriarArquivo(Em("ap/sub/b"));
  ApagarPasta(Em("ap"), false);
  EXPECT_TRUE(QFileInfo::exists(Em("ap/sub/b")));   // not recursive: the subfolder keeps it there
  ApagarPasta(Em("ap"), true);
  EXPECT_FALSE(QFileInfo::exists(Em("ap")));
}

TEST_F(ArquivosTeste, SelecionarPastaPeloDialogo) {
  DialogosRoteiro dialogos;
  dialogos.EsperarArquivo("Onde?", {Em("escolhida")}).EsperarArquivo("Onde?", {});
  QString pasta = "/nao/existe";
  EXPECT_TRUE(SelecionarPasta("Onde?", "Desktop", pasta));
  EXPECT_EQ(pasta, Em("escolhida"));
  EXPECT_FALSE(SelecionarPasta("Onde?", "Desktop", pasta));
}

TEST_F(ArquivosTeste, PastaTemporariaDoSistema) {
  const QByteArray anterior = qgetenv("TMPDIR");
  qputenv("TMPDIR", Em("tmp/").toUtf8());
  EXPECT_EQ(PastaTemporaria(), Em("tmp"));
  qunsetenv("TMPDIR");
  EXPECT_EQ(PastaTemporaria(), QDir::cleanPath(QDir::tempPath()));
  if (!anterior.isNull()) qputenv("TMPDIR", anterior);
}

TEST_F(ArquivosTeste, Usar7zGravaAChaveQueFalta) {
  EXPECT_TRUE(Usar7z());
  EXPECT_EQ(TPerfil("\\ini\\config.ini").ReadString("7z", "use7z"), "1");
  TPerfil("\\ini\\config.ini").WriteString("7z", "use7z", "0");
  EXPECT_FALSE(Usar7z());
  EXPECT_EQ(QFile::permissions(Em("ini/config.ini")) & QFileDevice::ReadOther, 0);   // holds passwords
}
