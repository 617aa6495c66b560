// test-label: db
#include "foundation/db/conexao.h"

#include <gtest/gtest.h>

#include "foundation/db/dataset.h"
#include "foundation/db/erro_pg.h"
#include "foundation/db/resultado.h"
#include "foundation/erros.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "testsupport/banco_teste.h"

namespace {

class ConexaoTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    conexao->ExecSQL("create table mov (cod serial primary key, des varchar(40) not null, val numeric(15,4))");
  }
  long long Contar(const QString& tabela) {
    Consulta q;
    q.SetConnection(conexao);
    q.SQL << "select count(*) as n from " + tabela;
    q.Open();
    return q.FieldByName("n")->AsInteger();
  }
};

TEST_F(ConexaoTeste, DatasComoOProgramaEscreveLidasComoEscritas) {
  Consulta q;
  q.SetConnection(conexao);
  q.SQL << "select '02/03/2024'::date as d, current_setting('application_name') as app,"
        << " current_setting('client_encoding') as enc";
  q.Open();
  EXPECT_EQ(q.FieldByName("d")->AsDate(), QDate(2024, 3, 2));
  EXPECT_EQ(q.FieldByName("app")->AsString(), "TESTE-usuario1");
  EXPECT_EQ(q.FieldByName("enc")->AsString(), "UTF8");
}

TEST_F(ConexaoTeste, InteirosLidosSemTextoComoOServidorOsEscreve) {
  const ResultadoPg r = ExecutarPg(*conexao, QStringLiteral("select 42, -7::int8, 9007199254740993::int8, null::integer, "
                                                           "sum(n) from (values (5000000000::int8), (1)) v(n)"));
  EXPECT_EQ(r.Inteiro(0, 0), 42);
  EXPECT_EQ(r.Inteiro(0, 1), -7);
  EXPECT_EQ(r.Inteiro(0, 2), 9007199254740993LL);
  EXPECT_EQ(r.Inteiro(0, 3), 0);   // null
  EXPECT_EQ(r.Inteiro(0, 4), 5000000001LL);
}

TEST_F(ConexaoTeste, TransacaoDesfeitaNaoDeixaNada) {
  conexao->StartTransaction();
  EXPECT_TRUE(conexao->InTransaction());
  conexao->ExecSQL("insert into mov (des) values ($1)", {"um"});
  conexao->ExecSQL("insert into mov (des) values ($1)", {"dois"});
  conexao->Rollback();
  EXPECT_FALSE(conexao->InTransaction());
  EXPECT_EQ(Contar("mov"), 0);
}

TEST_F(ConexaoTeste, CommitDepoisDeComandoQueFalhouLevantaErroENadaFica) {
  conexao->StartTransaction();
  conexao->ExecSQL("insert into mov (des) values ($1)", {"um"});
  EXPECT_THROW(conexao->ExecSQL("insert into mov (des) values (null)"), EDatabaseError);
  EXPECT_THROW(conexao->Commit(), EDatabaseError);
  EXPECT_FALSE(conexao->InTransaction());
  EXPECT_EQ(Contar("mov"), 0);
}

TEST_F(ConexaoTeste, ValoresComAparenciaDeSqlFicamDados) {
  const QString perigosos[] = {"O'Brien", "' or 1=1 --", "x'); drop table mov; --"};
  for (const QString& t : perigosos) conexao->ExecSQL("insert into mov (des) values ($1)", {t});
  Consulta q;
  q.SetConnection(conexao);
  q.SQL << "select des from mov where des = :d";
  q.SetParam("d", "' or 1=1 --");
  q.Open();
  EXPECT_EQ(q.RecordCount(), 1);
  EXPECT_EQ(q.FieldByName("des")->AsString(), "' or 1=1 --");
  EXPECT_EQ(Contar("mov"), 3);
}

TEST_F(ConexaoTeste, SqlStateDoServidorViraTipoDoErro) {
  conexao->ExecSQL("create table uni (cod integer primary key, nome varchar(5) not null, qtd smallint)");
  conexao->ExecSQL("insert into uni values (1, 'a', 1)");
  using T = EDatabaseError::Tipo;
  struct {
    const char* sql;
    T tipo;
    const char* estado;
    const char* campo;
  } casos[] = {
      {"insert into uni values (1, 'b', 1)", T::ChaveDuplicada, "23505", ""},
      {"insert into uni (cod) values (2)", T::CampoObrigatorio, "23502", "nome"},
      {"select * from naoexiste", T::TabelaInexistente, "42P01", ""},
      {"select naoexiste from uni", T::ColunaInexistente, "42703", ""},
      {"select 'abc'::integer", T::Conversao, "22P02", ""},
      {"select '31/02/2024'::date", T::Conversao, "22008", ""},
      {"insert into uni values (3, 'c', 99999)", T::ForaDeFaixa, "22003", ""},
      {"select 1/0", T::Outro, "22012", ""},
  };
  for (const auto& c : casos) {
    try {
      conexao->ExecSQL(c.sql);
      ADD_FAILURE() << c.sql;
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.tipo(), c.tipo) << c.sql;
      EXPECT_EQ(e.SqlState(), c.estado) << c.sql;
      if (*c.campo) {
        EXPECT_EQ(e.Campo(), c.campo) << c.sql;
      }
    }
  }
  EXPECT_EQ(TipoDoSqlState("08006"), T::ConexaoPerdida);
  EXPECT_EQ(TipoDoSqlState("55P03"), T::Bloqueio);
}

TEST_F(ConexaoTeste, ConexaoPerdidaTemTipoProprio) {
  auto outra = OutraConexao("QUEDA");
  conexao->ExecSQL("select pg_terminate_backend(pid) from pg_stat_activity where application_name = 'QUEDA'");
  try {
    outra->ExecSQL("select 1");
    ADD_FAILURE();
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.tipo(), EDatabaseError::Tipo::ConexaoPerdida);
  }
}

TEST_F(ConexaoTeste, ServidorInexistenteDaErroDeConexaoSemMostrarASenha) {
  TConexao c;
  c.Parametros = ParametrosTeste(nomeBanco);
  c.Parametros.Porta = 1;
  c.Parametros.Senha = "segredo-123";
  try {
    c.Open();
    ADD_FAILURE();
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.tipo(), EDatabaseError::Tipo::ConexaoPerdida);
    EXPECT_FALSE(e.Mensagem().contains("segredo-123"));
  }
  EXPECT_FALSE(c.Connected());
}

}  // namespace
