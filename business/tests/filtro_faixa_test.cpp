// test-label: db
// The range filter: what users type becomes a condition whose values are
// literals escaped by the connection; the condition is run on the server.
#include <gtest/gtest.h>

#include "business/filtro_faixa.h"
#include "business/tests/banco_meu.h"

namespace {

struct CasoFaixa {
  const char* coluna;
  const char* texto;
  const char* esperado;
};

// Escaping needs only a live connection: one for the whole table of cases.
class FiltroFaixaCasos : public ::testing::TestWithParam<CasoFaixa> {
protected:
  static void SetUpTestSuite() {
    conexao = new TConexao;
    conexao->Parametros = ParametrosTeste("postgres");
    conexao->Open();
  }
  static void TearDownTestSuite() {
    delete conexao;
    conexao = nullptr;
  }
  void SetUp() override { Conexao = conexao; }
  void TearDown() override { Conexao = nullptr; }
  static TConexao* conexao;
};
TConexao* FiltroFaixaCasos::conexao = nullptr;

TEST_P(FiltroFaixaCasos, MontaACondicao) {
  const CasoFaixa c = GetParam();
  EXPECT_EQ(MontarFiltroFaixa(c.coluna, QString::fromUtf8(c.texto)), QString::fromUtf8(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FiltroFaixaCasos,
    ::testing::Values(
        CasoFaixa{"codcid", "10 ATE 20, 35", "(codcid between '10' And '20' Or codcid = '35')"},
        CasoFaixa{"codcid", " 100 ATE 200 , 203 , 300 ATE 400 ",
             "(codcid between '100' And '200' Or codcid = '203' Or codcid between '300' And '400')"},
        CasoFaixa{"codcid", "9 ATE 10", ""},                      // "9" sorts after "1"
        CasoFaixa{"codcid", "1 ATE 5, 9 ATE 10, 7", ""},          // one reversed range empties all
        CasoFaixa{"codcid", "100 ate 200", "(codcid = '100 ate 200')"},
        CasoFaixa{"Upper(codbar)", "CHOCOLATE", ""},               // read as a range with an empty bound
        CasoFaixa{"codbar", "A1, CHOCOLATE", "(codbar = 'A1')"},
        CasoFaixa{"codbar", "CHOCOLATE, A1", ""},                  // "CHOCOL" after "" is reversed
        CasoFaixa{"codcid", "", ""},
        CasoFaixa{"codcid", "   ", ""},
        CasoFaixa{"codcid", "1,,2", "(codcid = '1' Or codcid = '' Or codcid = '2')"},
        CasoFaixa{"codcid", "1, 2,", "(codcid = '1' Or codcid = '2')"},
        CasoFaixa{"codcid", "5, 10 ATE", "(codcid = '5')"},       // a range still being typed
        CasoFaixa{"codcid", " ATE 3, 5", "(codcid between '' And '3' Or codcid = '5')"},
        CasoFaixa{"codcid", "1','2') or 1=1 --", "(codcid = '1''' Or codcid = '''2'') or 1=1 --')"},
        CasoFaixa{"codcid", "O'Brien", "(codcid = 'O''Brien')"},
        CasoFaixa{"codcid", "a\\b ATE c", "(codcid between  E'a\\\\b' And 'c')"}));

// Its own cidade table, not the shipped one.
class FiltroFaixa : public BancoMeu {
protected:
  FiltroFaixa() : BancoMeu(Modelo::Vazio) {}
};

TEST_F(FiltroFaixa, AspasDigitadasNaoMudamOSql) {
  conexao->ExecSQL("create table cidade (codcid character(20))");
  conexao->ExecSQL("insert into cidade values ('1'), ('2'), ('3'), ('1'',''2'') or 1=1 --')");
  auto contar = [&](const QString& texto) {
    const QString condicao = MontarFiltroFaixa("codcid", texto);
    return condicao.isEmpty() ? -1 : Contar("select count(*) from cidade where " + condicao);
  };
  EXPECT_EQ(contar("1','2') or 1=1 --"), 0);   // two odd literals, never "or 1=1"
  EXPECT_EQ(contar("1'); delete from cidade; --"), 0);
  EXPECT_EQ(Contar("select count(*) from cidade"), 4);
  EXPECT_EQ(contar("1 ATE 2"), 3);              // as text, "1','2')..." lies between
  EXPECT_EQ(contar("3, 1"), 2);
}

TEST(FiltroFaixaSemConexao, FalhaDaVazio) {
  TConexao fechada;
  TConexao* anterior = Conexao;
  Conexao = &fechada;
  EXPECT_EQ(MontarFiltroFaixa("codcid", "1"), "");
  Conexao = anterior;
}

}  // namespace
