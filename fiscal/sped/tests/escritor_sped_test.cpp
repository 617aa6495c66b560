// test-label: unit
#include "fiscal/sped/escritor_sped.h"
#include "fiscal/sped/formato_sped.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct CasoNumero {
  const char* valor;   // plain notation
  const char* dois;    // two decimals
  const char* curto;   // shortest up to four decimals
};

const CasoNumero casosNumero[] = {
    {"0", "0,00", "0"},
    {"1234.56", "1234,56", "1234,56"},
    {"1234567.8", "1234567,80", "1234567,8"},   // no grouping at any size
    {"17.5", "17,50", "17,5"},
    {"0.005", "0,01", "0,005"},                 // a half rounds away from zero
    {"-0.005", "-0,01", "-0,005"},
    {"2.1234", "2,12", "2,1234"},
    {"-10", "-10,00", "-10"},
};

TEST(FormatoSped, NumerosComVirgulaSemMilhar) {
  for (const CasoNumero& c : casosNumero) {
    Decimal d = *Decimal::LerSimples(QString::fromLatin1(c.valor));
    EXPECT_EQ(NumeroSped(d), QString::fromLatin1(c.dois)) << c.valor;
    EXPECT_EQ(NumeroSpedCurto(d), QString::fromLatin1(c.curto)) << c.valor;
  }
}

TEST(FormatoSped, DatasCodigosETexto) {
  EXPECT_EQ(DataSped(QDate(2017, 1, 31)), "31012017");
  EXPECT_EQ(DataSped(QDate(2016, 12, 1)), "01122016");
  EXPECT_EQ(DataSped(QDate()), "");
  EXPECT_EQ(CodigoSped("11.111.111/0001-11"), "11111111000111");
  EXPECT_EQ(CodigoSped("8471.30.12"), "84713012");
  EXPECT_EQ(CodigoSped("ISENTO"), "ISENTO");
  EXPECT_EQ(CodigoSped("123.456.78-x"), "12345678x");
  EXPECT_EQ(TextoSped("Rua A|B\r\nC"), "Rua A B  C");
}

TEST(EscritorSped, LinhaContadoresELatin1) {
  EscritorSped e;
  e.Linha("0000", {"011", "0", "01012017"});
  e.Linha("0001", {"0"});
  e.Linha("0150", {"1", QStringLiteral("José | Ação"), "", QStringLiteral("Łódź")});
  e.Linha("C001", {"1"});
  e.Linha("9999", {"5"});
  QByteArray esperado = "|0000|011|0|01012017|\r\n|0001|0|\r\n|0150|1|Jos\xE9   A\xE7\xE3o||?\xF3""d?|\r\n"
                        "|C001|1|\r\n|9999|5|\r\n";
  EXPECT_EQ(e.Conteudo(), esperado);
  EXPECT_EQ(e.TotalLinhas(), 5);
  EXPECT_EQ(e.LinhasBloco(u'0'), 3);
  EXPECT_EQ(e.LinhasBloco(u'C'), 1);
  EXPECT_EQ(e.LinhasBloco(u'D'), 0);
  EXPECT_EQ(e.LinhasRegistro("0150"), 1);
  EXPECT_EQ(e.LinhasRegistro("0200"), 0);
  e.Linha("G001");
  EXPECT_TRUE(e.Conteudo().endsWith("|G001|\r\n"));
  e.Reiniciar();
  EXPECT_EQ(e.TotalLinhas(), 0);
  EXPECT_TRUE(e.Conteudo().isEmpty());
  EXPECT_EQ(e.LinhasRegistro("0000"), 0);
}

QByteArray LerTudo(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(EscritorSped, GravaInteiroOuDeixaOAnterior) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  QString caminho = pasta.filePath("EFD.txt");
  QString erro;
  ASSERT_TRUE(GravarArquivoSped(caminho, "|0000|\r\n", erro)) << erro.toStdString();
  EXPECT_EQ(LerTudo(caminho), "|0000|\r\n");
  ASSERT_TRUE(GravarArquivoSped(caminho, "|9999|1|\r\n", erro));
  EXPECT_EQ(LerTudo(caminho), "|9999|1|\r\n");
  // A folder that is gone: reported, nothing else touched.
  EXPECT_FALSE(GravarArquivoSped(pasta.filePath("falta/EFD.txt"), "x", erro));
  EXPECT_FALSE(erro.isEmpty());
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"EFD.txt"});
}

}  // namespace
