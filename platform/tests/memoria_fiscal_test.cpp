// test-label: unit
// The wrapper of the fiscal printer vendor's library, against two stand-in
// libraries that record every load and call: the family switch, a missing
// file or export, the argument order and the 16-bit texts.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "foundation/ini/ini.h"
#include "platform/memoria_fiscal.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {
const QString kFalsa1 = QStringLiteral(MEMORIA_FISCAL_FALSA1);
const QString kFalsa2 = QStringLiteral(MEMORIA_FISCAL_FALSA2);
const QString kAusente = QStringLiteral("/nao/existe/memoria_fiscal.so");

class MemoriaFiscalTeste : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(pasta_.isValid());
    registro_ = pasta_.filePath(QStringLiteral("registro.txt"));
    qputenv("MEMORIA_FISCAL_REGISTRO", registro_.toLocal8Bit());
  }
  void TearDown() override {
    qunsetenv("MEMORIA_FISCAL_REGISTRO");
    EXPECT_TRUE(dialogos_.Pedidos().empty()) << "the wrapper showed a message";
  }
  // The lines the libraries wrote since the last look.
  QStringList Registro() {
    QFile f(registro_);
    QStringList linhas;
    if (f.open(QIODevice::ReadOnly)) linhas = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    f.close();
    QFile::remove(registro_);
    return linhas;
  }
  static int Texto(TBibliotecaMemoriaFiscal& b) {
    return b.GerarTextoPorCoo(QStringLiteral("Download.MFD"), QStringLiteral("Espelho.TXT"), 1, 10, 20);
  }

  QTemporaryDir pasta_;
  QString registro_;
  DialogosRoteiro dialogos_;
};

TEST_F(MemoriaFiscalTeste, TrocarDeFamiliaRecarregaEResolveDeNovo) {
  TBibliotecaMemoriaFiscal b(kFalsa1, kFalsa2);
  EXPECT_TRUE(b.Carregada());
  EXPECT_EQ(Texto(b), 11);
  EXPECT_EQ(Texto(b), 11);
  EXPECT_EQ(Registro(), QStringList({"familia1 carregada", "familia1 txt Download.MFD|Espelho.TXT|1|10|20",
                                     "familia1 txt Download.MFD|Espelho.TXT|1|10|20"}));
  b.SegundaFamilia = true;
  EXPECT_EQ(Texto(b), 21);
  EXPECT_TRUE(b.SegundaCarregada());
  EXPECT_EQ(Registro(), QStringList({"familia2 carregada", "familia2 txt Download.MFD|Espelho.TXT|1|10|20"}));
  b.SegundaFamilia = false;
  EXPECT_EQ(Texto(b), 11);
  EXPECT_EQ(Registro(), QStringList({"familia1 carregada", "familia1 txt Download.MFD|Espelho.TXT|1|10|20"}));
}

TEST_F(MemoriaFiscalTeste, ArquivoOuExportacaoAusenteRespondeMenosUm) {
  struct Caso {
    QString arquivo1, arquivo2;
    bool segunda;
    int texto, tipoE;
  };
  const Caso casos[] = {
      {kAusente, kFalsa2, false, -1, -1},
      {kAusente, kFalsa2, true, 21, -1},   // the second family has no type-E export
      {kFalsa1, kAusente, true, -1, -1},
      {QString(), QString(), false, -1, -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE((c.arquivo1 + QStringLiteral(" / ") + c.arquivo2 + (c.segunda ? " segunda" : " primeira")).toStdString());
    TBibliotecaMemoriaFiscal b(c.arquivo1, c.arquivo2);
    b.SegundaFamilia = c.segunda;
    EXPECT_EQ(Texto(b), c.texto);
    EXPECT_EQ(b.GerarRegistrosTipoE({}), c.tipoE);
  }
}

TEST_F(MemoriaFiscalTeste, RegistrosTipoENaOrdemComAcentosETextoVazioNulo) {
  TBibliotecaMemoriaFiscal b(kFalsa1, kFalsa2);
  RegistrosTipoE r;
  r.MemFileName = QStringLiteral("Download.MFD");
  r.ReportFileName = QStringLiteral("CAT5207_15122026.txt");
  r.DataInicial = QStringLiteral("01/12/2026");
  r.DataFinal = QStringLiteral("15/12/2026");
  r.RazaoSocial = QStringLiteral("Ação & Cia");
  r.Endereco = QStringLiteral("Rua São João");
  r.Cmd = QStringLiteral("2");
  r.BP = QStringLiteral("fim");
  Registro();
  EXPECT_EQ(b.GerarRegistrosTipoE(r), 7);
  EXPECT_EQ(Registro(), QStringList({"familia1 tipoE Download.MFD CAT5207_15122026.txt 01/12/2026 15/12/2026 "
                                     "Ação & Cia Rua São João (nulo) 2 (nulo) (nulo) (nulo) (nulo) (nulo) (nulo) "
                                     "(nulo) (nulo) (nulo) (nulo) (nulo) (nulo) fim"}));
}

// The program's files come from the installation's settings; none set, the
// library is simply absent.
TEST_F(MemoriaFiscalTeste, ArquivosDoConfigIni) {
  PastaTeste sistema;
  {
    TBibliotecaMemoriaFiscal semArquivos;
    EXPECT_FALSE(semArquivos.Carregada());
    EXPECT_EQ(Texto(semArquivos), -1);
  }
  GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("MemoriaFiscal"), QStringLiteral("Biblioteca1"),
                 kFalsa1);
  GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("MemoriaFiscal"), QStringLiteral("Biblioteca2"),
                 kFalsa2);
  TBibliotecaMemoriaFiscal configurada;
  EXPECT_EQ(Texto(configurada), 11);
  configurada.SegundaFamilia = true;
  EXPECT_EQ(Texto(configurada), 21);
}
}  // namespace
