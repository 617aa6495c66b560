// Merging the module parts of the data dictionary and of the lookups.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/geral/dicionario.h"
#include "foundation/ini/ini.h"
#include "testsupport/pasta_teste.h"
#include "foundation/db/tests/qstring_gtest.h"


namespace {

class IncorporarTeste : public ::testing::Test {
protected:
  PastaTeste pasta;

  // Writes a file under ini/ with the given modification time.
  void Escrever(const QString& nome, const QByteArray& conteudo, const QDateTime& modificado) {
    QFile f(pasta.Arquivo("ini/" + nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
    ASSERT_TRUE(f.flush());   // a write after the time is set would move it again
    ASSERT_TRUE(f.setFileTime(modificado, QFileDevice::FileModificationTime));
  }
  static QString Ler(const QString& arquivo, const QString& secao, const QString& chave, const QString& padrao = "?") {
    return LerValorIni("\\ini\\" + arquivo, secao, chave, padrao);
  }
  const QDateTime ontem{QDate(2024, 3, 14), QTime(9, 0, 0)};
  const QDateTime hoje{QDate(2024, 3, 15), QTime(10, 30, 44)};
};

TEST_F(IncorporarTeste, CarimboEhADataHoraCompactadaDivididaPorCem) {
  Escrever("tabVen.ini", "[tabelas]\r\n", hoje);
  // date (44 << 9 | 3 << 5 | 15) = 22639, time (10 << 11 | 30 << 5 | 22) = 21462
  EXPECT_EQ(CarimboArquivo("\\ini\\tabVen.ini"), (22639LL * 65536 + 21462) / 100);
  EXPECT_EQ(CarimboArquivo("\\ini\\TABVEN.INI"), (22639LL * 65536 + 21462) / 100);
  EXPECT_EQ(CarimboArquivo("\\ini\\naoexiste.ini"), 0);
}

TEST_F(IncorporarTeste, CopiaAsChavesGravaOsCarimbosEZeraOGeral) {
  Escrever("tabFin.ini", "\xEF\xBB\xBF[tabelas]\r\nconfig=Configurações\r\n[config.campos]\r\ncon=character(40)*\r\n"
                         "val=character(254)\r\n[config.DisplayLabel]\r\nval=\r\n", hoje);
  Escrever("finFin.ini", "[usuario]\r\ncampos=cod,usu\r\n", ontem);

  IncorporarArquivosIni("Fin");

  EXPECT_EQ(Ler("tabelas.ini", "tabelas", "config"), "Configurações");
  EXPECT_EQ(Ler("tabelas.ini", "config.campos", "con"), "character(40)*");
  EXPECT_EQ(Ler("tabelas.ini", "config.campos", "val"), "character(254)");
  EXPECT_EQ(Ler("tabelas.ini", "config.displaylabel", "val"), "");   // written as "val="
  EXPECT_EQ(Ler("tabelas.ini", "data", "tabFin.ini"), QString::number(CarimboArquivo("\\ini\\tabFin.ini")));
  EXPECT_EQ(Ler("tabelas.ini", "data", "tabger.ini"), "0");
  EXPECT_EQ(Ler("tabelas.ini", "data", "geral"), "0");
  EXPECT_EQ(Ler("find.ini", "usuario", "campos"), "cod,usu");
  EXPECT_EQ(Ler("find.ini", "data", "finFin.ini"), QString::number(CarimboArquivo("\\ini\\finFin.ini")));
}

TEST_F(IncorporarTeste, ChaveDaParteSobrescreveEChaveSoDoAlvoFica) {
  Escrever("tabelas.ini", "[cliente.campos]\r\ncod=integer*\r\nobs=text\r\n; nota do usuário\r\n", ontem);
  Escrever("tabVen.ini", "[Cliente.Campos]\r\nCod=autoinc*\r\nnome=character(40)\r\n", hoje);

  IncorporarArquivosIni("Ven");

  EXPECT_EQ(Ler("tabelas.ini", "cliente.campos", "cod"), "autoinc*");
  EXPECT_EQ(Ler("tabelas.ini", "cliente.campos", "nome"), "character(40)");
  EXPECT_EQ(Ler("tabelas.ini", "cliente.campos", "obs"), "text");
  QFile f(pasta.Arquivo("ini/tabelas.ini"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains("; nota do usu"));   // written key by key: comments stay
}

TEST_F(IncorporarTeste, ParteSemMudancaNaoEhIncorporadaDeNovo) {
  Escrever("tabVen.ini", "[venda.campos]\r\ncod=autoinc*\r\n", hoje);
  IncorporarArquivosIni("Ven");
  GravarValorIni("\\ini\\tabelas.ini", "venda.campos", "cod", "integer*");   // the user's own change

  IncorporarArquivosIni("Ven");
  EXPECT_EQ(Ler("tabelas.ini", "venda.campos", "cod"), "integer*");

  Escrever("tabVen.ini", "[venda.campos]\r\ncod=autoinc*\r\n", hoje.addDays(1));
  IncorporarArquivosIni("Ven");
  EXPECT_EQ(Ler("tabelas.ini", "venda.campos", "cod"), "autoinc*");
}

TEST_F(IncorporarTeste, ParteDeModuloAlteradaFazAParteDoUsuarioVoltar) {
  Escrever("tabFin.ini", "[cliente.campos]\r\nobs=character(40)\r\n", ontem);
  Escrever("tabger.ini", "[cliente.campos]\r\nobs=character(80)\r\ncampo1=integer\r\n", ontem);
  IncorporarArquivosIni("Fin,Ger");
  EXPECT_EQ(Ler("tabelas.ini", "cliente.campos", "obs"), "character(80)");
  const QString carimboGer = Ler("tabelas.ini", "data", "tabger.ini");
  EXPECT_EQ(carimboGer, QString::number(CarimboArquivo("\\ini\\tabger.ini")));

  // Merging the user part does not reset its own stamp, and nothing changed.
  IncorporarArquivosIni("Fin,Ger");
  EXPECT_EQ(Ler("tabelas.ini", "data", "tabger.ini"), carimboGer);

  Escrever("tabFin.ini", "[cliente.campos]\r\nobs=character(40)\r\n", hoje);
  IncorporarArquivosIni("Fin");
  EXPECT_EQ(Ler("tabelas.ini", "cliente.campos", "obs"), "character(40)");
  EXPECT_EQ(Ler("tabelas.ini", "data", "tabger.ini"), "0");
  IncorporarArquivosIni("Ger");
  EXPECT_EQ(Ler("tabelas.ini", "cliente.campos", "obs"), "character(80)");
  EXPECT_EQ(Ler("tabelas.ini", "data", "tabger.ini"), carimboGer);
}

TEST_F(IncorporarTeste, ParteAusenteNaoMexeNoAlvo) {
  IncorporarArquivosIni("Hot");   // a module whose part does not ship
  EXPECT_FALSE(QFileInfo::exists(pasta.Arquivo("ini/tabelas.ini")));
  EXPECT_FALSE(QFileInfo::exists(pasta.Arquivo("ini/find.ini")));
}

// A large part is written into its target once, not once per key.
TEST_F(IncorporarTeste, ParteGrandeEhIncorporadaInteira) {
  QByteArray parte;
  for (int t = 0; t < 300; ++t) {
    parte += "[tab" + QByteArray::number(t) + ".campos]\r\n";
    for (int c = 0; c < 20; ++c) parte += "campo" + QByteArray::number(c) + "=integer\r\n";
  }
  Escrever("tabPro.ini", parte, hoje);
  IncorporarArquivosIni("Pro");
  const TIni alvo("\\ini\\tabelas.ini");
  EXPECT_EQ(alvo.ReadSection("tab299.campos").size(), 20);
  EXPECT_EQ(alvo.ReadString("tab0.campos", "campo19"), "integer");
}

// Every register's key field is captioned by the shipped parts: the forms'
// "@AUTO" labels and the lookups read their captions there.
TEST_F(IncorporarTeste, TodoCampoChaveDasPartesTemLegenda) {
  const QStringList partes = QDir(pasta.Arquivo("ini")).entryList({"tab*.ini"}, QDir::Files);
  ASSERT_FALSE(partes.isEmpty());
  for (const QString& parte : partes) {
    const TIni ini("\\ini\\" + parte);
    for (const QString& secao : ini.ReadSections()) {
      if (!secao.endsWith(".campos", Qt::CaseInsensitive)) continue;
      const QString tabela = secao.chopped(int(QStringLiteral(".campos").size()));
      for (const QString& campo : ini.ReadSection(secao)) {
        if (!ini.ReadString(secao, campo).trimmed().endsWith('*')) continue;
        EXPECT_FALSE(ini.ReadString(tabela + ".DisplayLabel", campo).isEmpty())
            << parte.toStdString() << ": " << tabela.toStdString() << "." << campo.toStdString();
      }
    }
  }
}

}  // namespace
