#include <gtest/gtest.h>

#include <QFile>

#include "foundation/datas/diasuteis.h"
#include "foundation/datas/feriados.h"
#include "foundation/erros.h"
#include "testsupport/pasta_teste.h"

namespace {
// A program folder whose holiday file the test writes (none at first).
class DiasUteis : public ::testing::Test {
protected:
  void SetUp() override { QFile::remove(pasta_.Arquivo(QStringLiteral("ini/Feriados.ini"))); }
  void EscreverFeriados(const char* conteudo, const char* nome = "Feriados.ini") {
    QFile f(pasta_.Arquivo(QStringLiteral("ini/") + QString::fromLatin1(nome)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
  }

private:
  PastaTeste pasta_;
};

const char* const Arquivo =
    "[DiasFixos]\r\n"
    "25/12=Natal\r\n"
    "01/01=1\r\n"
    "07/09=\r\n"
    "[DiasVariaveis]\r\n"
    "04/03/2019=Carnaval\r\n"
    "05/03/2019=1\r\n";

TEST_F(DiasUteis, SemArquivoSoFimDeSemana) {
  EXPECT_EQ(ContarDiasUteis(QDate(2019, 3, 1), QDate(2019, 3, 4)), 1);    // Friday to Monday
  EXPECT_EQ(ContarDiasUteis(QDate(2019, 3, 4), QDate(2019, 3, 4)), 0);
  EXPECT_EQ(ContarDiasUteis(QDate(2019, 3, 8), QDate(2019, 3, 1)), 0);
  EXPECT_EQ(ContarDiasUteis(QDate(2019, 3, 1), QDate(2019, 3, 31)), 20);
  EXPECT_EQ(ProximoDiaUtil(QStringLiteral("02/03/2019")), QStringLiteral("04/03/2019"));
}

TEST_F(DiasUteis, FeriadosComDescricaoNaoContam) {
  EscreverFeriados(Arquivo);
  // Christmas never counts, whatever the year.
  EXPECT_EQ(ContarDiasUteis(QDate(2019, 12, 24), QDate(2019, 12, 26)), 1);
  EXPECT_EQ(ContarDiasUteis(QDate(2024, 12, 24), QDate(2024, 12, 26)), 1);
  // 04/03 and 05/03/2019 are holidays; 07/09 has an empty value and counts.
  EXPECT_EQ(ContarDiasUteis(QDate(2019, 3, 1), QDate(2019, 3, 6)), 1);
  EXPECT_EQ(ContarDiasUteis(QDate(2021, 9, 6), QDate(2021, 9, 7)), 1);
}

TEST_F(DiasUteis, ProximoDiaUtilSoHonraOValor1) {
  EscreverFeriados(Arquivo);
  struct Caso {
    const char *data, *esperado;
  } casos[] = {
      {"01/03/2019", "01/03/2019"},   // a Friday: the text as given
      {"1/3/2019", "1/3/2019"},
      {"02/03/2019", "04/03/2019"},   // weekend; "Carnaval" is not 1, so Monday is taken
      {"05/03/2019", "06/03/2019"},   // valued 1
      {"25/12/2019", "25/12/2019"},
      {"31/12/2021", "31/12/2021"},
      {"01/01/2022", "03/01/2022"},   // Saturday, Sunday
      {"01/01/2020", "02/01/2020"},   // 01/01 valued 1
  };
  for (const auto& c : casos)
    EXPECT_EQ(ProximoDiaUtil(QString::fromLatin1(c.data)), QString::fromLatin1(c.esperado)) << c.data;
  EXPECT_THROW(ProximoDiaUtil(QStringLiteral("xx")), EConvertError);
}

TEST_F(DiasUteis, NomeDoArquivoSemDiferencaDeCaixa) {
  EscreverFeriados("[diasfixos]\r\n 25/12 = Natal\r\n", "FERIADOS.INI");
  EXPECT_EQ(Feriados::Carregar().Descricao(QDate(2030, 12, 25)), QStringLiteral("Natal"));
  EXPECT_EQ(ContarDiasUteis(QDate(2019, 12, 24), QDate(2019, 12, 26)), 1);
}
}  // namespace
