#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/erros.h"
#include "nfe/model/municipios_ibge.h"
#include "testsupport/pasta_teste.h"

namespace {
// A small São Paulo file: a name that begins a longer one, an accented name,
// CR LF endings and a line whose code is no number.
class MunicipiosFixture : public ::testing::Test {
protected:
  void SetUp() override {
    QFile f(dir_.filePath(QStringLiteral("MunIBGE-UF35.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("3550308 São Paulo\r\n"
            "3550001 São Paulo do Potengi\r\n"
            "3509502 Campinas\r\n"
            "3500105 Adamantina\r\n"
            "35X0000 Cidade Quebrada\r\n");
  }
  QString Pasta() const { return dir_.path(); }
  QTemporaryDir dir_;
};

TEST_F(MunicipiosFixture, NomePeloCodigo) {
  EXPECT_EQ(ObterNomeMunicipio(QStringLiteral("SP"), 3509502, Pasta()).toStdString(), "Campinas");
  EXPECT_EQ(ObterNomeMunicipio(QStringLiteral("SP"), 3550308, Pasta() + u'/').toStdString(), "São Paulo");
  EXPECT_EQ(ObterNomeMunicipio(QStringLiteral("SP"), 3599999, Pasta()).toStdString(), "");
  // Another state has no file here.
  EXPECT_EQ(ObterNomeMunicipio(QStringLiteral("RJ"), 3509502, Pasta()).toStdString(), "");
}

TEST_F(MunicipiosFixture, CodigoPeloNome) {
  struct {
    const char* nome;
    int codigo;
  } casos[] = {{"Campinas", 3509502},
               {"CAMPINAS", 3509502},
               {"sao paulo", 3550308},        // accents and case ignored
               {"São Paulo do Potengi", 3550001},
               {"Adaman", 3500105},           // a name that begins a longer one
               {"Paulo", 0},                  // not at the start of the name
               {"", 0},
               {"Inexistente", 0}};
  for (const auto& c : casos)
    EXPECT_EQ(ObterCodigoMunicipio(QString::fromUtf8(c.nome), QStringLiteral("SP"), Pasta()), c.codigo) << c.nome;
  EXPECT_EQ(ObterCodigoMunicipio(QStringLiteral("Campinas"), QStringLiteral("MG"), Pasta()), 0);
  EXPECT_THROW(ObterCodigoMunicipio(QStringLiteral("Cidade Quebrada"), QStringLiteral("SP"), Pasta()),
               EConvertError);
}

TEST(MunicipiosIBGE, ArquivosEntreguesNaPastaDoPrograma) {
  PastaTeste pasta;  // laid out as the installation lays it
  const QDir dir(pasta.Arquivo(QStringLiteral("MunIBGE")));
  const QStringList arquivos = dir.entryList({QStringLiteral("MunIBGE-UF*.txt")}, QDir::Files);
  EXPECT_EQ(arquivos.size(), 27);
  int codigos = 0;
  for (const QString& nome : arquivos) {
    QFile f(dir.filePath(nome));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString uf = nome.mid(10, 2);
    for (const QByteArray& linha : f.readAll().split('\n')) {
      if (linha.isEmpty()) continue;
      ++codigos;
      EXPECT_TRUE(linha.startsWith(uf.toLatin1()) && linha[7] == ' ' && linha.size() > 8) << linha.constData();
    }
  }
  EXPECT_EQ(codigos, 5570);
  // The default folder is the program folder's MunIBGE.
  EXPECT_EQ(ObterNomeMunicipio(QStringLiteral("SP"), 3550308).toStdString(), "São Paulo");
  EXPECT_EQ(ObterCodigoMunicipio(QStringLiteral("São Paulo"), QStringLiteral("SP")), 3550308);
  EXPECT_EQ(ObterCodigoMunicipio(QStringLiteral("Brasília"), QStringLiteral("DF")), 5300108);
  EXPECT_EQ(ObterNomeMunicipio(QStringLiteral("AC"), 1200401).toStdString(), "Rio Branco");
}
}  // namespace
