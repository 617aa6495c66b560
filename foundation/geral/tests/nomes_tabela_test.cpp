// test-label: db
// The table behind a data set, a field's declared size in the dictionary,
// and the comparison key of a field.
#include <gtest/gtest.h>

#include "foundation/geral/banco.h"
#include "foundation/geral/tests/banco_geral.h"
#include "foundation/ini/ini.h"
#include "foundation/texto/preencher.h"

namespace {

class NomesTeste : public BancoGeral {};

TEST_F(NomesTeste, NomeDaTabelaDeUmaTabela) {
  Tabela t;
  t.SetTableName("cliente.db");
  EXPECT_EQ(RetornaNomeTabela(&t), "cliente");
  t.SetTableName("PEDSAI");
  EXPECT_EQ(RetornaNomeTabela(&t), "PEDSAI");
}

struct CasoSql {
  QStringList sql;
  const char* tabela;
};

TEST_F(NomesTeste, NomeDaTabelaDeUmaConsulta) {
  const CasoSql casos[] = {
      {{"select * from cliente where cod = :cod"}, "cliente"},
      {{"select * from cliente"}, "cliente"},
      {{"select nome", "from", "  pedsai", "where cod = 1"}, "pedsai"},
      {{"select * from cliente", "where cod = 1"}, "cliente"},
      {{"select * from  cliente  where cod = 1"}, "cliente"},
      {{"select * FROM cliente"}, ""},                   // the program writes "from" in lower case
      {{"select 1"}, ""},
  };
  for (const CasoSql& c : casos) {
    Consulta q;
    q.SQL = c.sql;
    EXPECT_EQ(RetornaNomeTabela(&q), c.tabela) << c.sql.join(" | ").toStdString();
  }
  Consulta longa;   // only 50 characters after "from" are read
  longa.SQL << "select * from " + QString(60, u'x');
  EXPECT_EQ(RetornaNomeTabela(&longa), QString(49, u'x'));
  EXPECT_EQ(RetornaNomeTabela(nullptr), "");
}

TEST_F(NomesTeste, TamanhoDoCampoNoDicionario) {
  GravarValorIni("\\ini\\tabelas.ini", "cliente.campos", "cod", "autoinc*");
  GravarValorIni("\\ini\\tabelas.ini", "cliente.campos", "nome", "character(40)");
  GravarValorIni("\\ini\\tabelas.ini", "Cliente.Campos", "uf", "char(2)*");
  GravarValorIni("\\ini\\tabelas.ini", "cliente.campos", "valor", "numeric(15,4)");
  EXPECT_EQ(TamanhoCampoTabela("cliente", "nome"), 40);
  EXPECT_EQ(TamanhoCampoTabela("CLIENTE", "UF"), 2);
  EXPECT_EQ(TamanhoCampoTabela("cliente", "cod"), 0);
  EXPECT_EQ(TamanhoCampoTabela("cliente", "valor"), 0);
  EXPECT_EQ(TamanhoCampoTabela("cliente", "fone"), 0);      // not in the dictionary
  EXPECT_EQ(TamanhoCampoTabela("fornecedor", "nome"), 0);
}

TEST_F(NomesTeste, ChaveDeComparacaoPorTipo) {
  conexao->ExecSQL(
      "create table item (cod serial primary key, qtd integer, tam smallint, nome varchar(20), obs text, "
      "preco numeric(15,2), dat date)");
  conexao->ExecSQL("insert into item (qtd, tam, nome, obs, preco, dat) values (-42, 7, 'Café', 'xa', 1.5, '2024-03-05')");
  std::unique_ptr<Tabela> t(AbrirTabela("item"));
  EXPECT_EQ(ChaveComparacaoCampo(t->FieldByName("cod")), "0000000000001");
  EXPECT_EQ(ChaveComparacaoCampo(t->FieldByName("qtd")), CompletarEsquerda(-42, "0000000000000"));
  EXPECT_EQ(ChaveComparacaoCampo(t->FieldByName("tam")), "0000000000007");
  EXPECT_EQ(ChaveComparacaoCampo(t->FieldByName("nome")), "CAFÉ");
  EXPECT_EQ(ChaveComparacaoCampo(t->FieldByName("obs")), "XA");
  EXPECT_EQ(ChaveComparacaoCampo(t->FieldByName("preco")), t->FieldByName("preco")->AsString());
  EXPECT_EQ(ChaveComparacaoCampo(t->FieldByName("dat")), "05/03/2024");
}

}  // namespace
