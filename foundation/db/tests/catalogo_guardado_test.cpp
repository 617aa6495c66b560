// test-label: db
// The table descriptions a connection keeps: read once, dropped whenever the
// schema may have changed, read again when another workstation changed it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/erros.h"
#include "testsupport/banco_teste.h"

namespace {

class CatalogoGuardadoTeste : public BancoTesteVazio {
protected:
  void SetUp() override {
    BancoTesteVazio::SetUp();
    conexao->ExecSQL("create table mov (cod serial primary key, des varchar(20))");
    conexao->ExecSQL("insert into mov (des) values ('um')");
  }

  // Statements the action sent on the test's connection.
  long long Comandos(const std::function<void()>& acao) {
    const long long antes = conexao->ComandosEnviados();
    acao();
    return conexao->ComandosEnviados() - antes;
  }

  std::unique_ptr<TDataSet> Abrir(bool tabela) {
    std::unique_ptr<TDataSet> ds;
    if (tabela) {
      auto t = std::make_unique<Tabela>();
      t->SetTableName("MOV");
      ds = std::move(t);
    } else {
      auto q = std::make_unique<Consulta>();
      q->SQL << "select * from mov order by cod";
      ds = std::move(q);
    }
    ds->SetConnection(conexao);
    ds->Open();
    return ds;
  }

  // Gives the first row's column that value through a data set opened anew.
  void GravarPor(bool tabela, const QString& campo, const QString& valor) {
    auto ds = Abrir(tabela);
    ds->Edit();
    ds->FieldByName(campo)->SetAsString(valor);
    ds->Post();
  }
};

TEST_F(CatalogoGuardadoTeste, DataSetAbertoDeNovoNaoLeOCatalogo) {
  for (const bool tabela : {true, false}) {
    SCOPED_TRACE(tabela ? "tabela" : "consulta");
    conexao->ExecSQL("alter table mov add column if not exists x integer");   // starts from nothing kept
    const long long primeira = Comandos([&] { Abrir(tabela); });
    const long long segunda = Comandos([&] { Abrir(tabela); });
    const long long terceira = Comandos([&] { Abrir(tabela); });
    EXPECT_EQ(segunda, primeira - 1);
    EXPECT_EQ(terceira, segunda);
    auto ds = Abrir(tabela);
    EXPECT_EQ(ds->FieldByName("des")->AsString(), "um");
  }
}

// Every way this program changes the schema drops what the connection keeps,
// so the column is there (and written) when the data set opens again.
TEST_F(CatalogoGuardadoTeste, ColunaCriadaPeloProgramaEhGravadaAoReabrir) {
  struct Caso {
    const char* nome;
    std::function<void(const QString&)> mudar;
  };
  const Caso casos[] = {
      {"mesma conexão", [this](const QString& sql) { conexao->ExecSQL(sql); }},
      {"outra conexão do programa", [this](const QString& sql) { Executar(sql); }},
      {"consulta", [this](const QString& sql) {
         Consulta q;
         q.SetConnection(conexao);
         q.SQL << sql;
         q.ExecSQL();
       }},
      {"bloco do", [this](const QString& sql) { conexao->ExecSQL("do $$ begin execute '" + sql + "'; end $$"); }},
      {"transação confirmada", [this](const QString& sql) {
         conexao->StartTransaction();
         conexao->ExecSQL(sql);
         conexao->Commit();
       }},
  };
  int n = 0;
  for (const Caso& caso : casos)
    for (const bool tabela : {true, false}) {
      SCOPED_TRACE(QString("%1, %2").arg(caso.nome, tabela ? "tabela" : "consulta").toStdString());
      const QString coluna = QString("obs%1").arg(++n);
      Abrir(tabela);
      caso.mudar("alter table mov add " + coluna + " varchar(10)");
      ASSERT_NO_THROW(GravarPor(tabela, coluna, "gravado"));
      EXPECT_EQ(Texto("select " + coluna + " from mov"), "gravado");
    }
}

// A description read inside a transaction that is then undone must not
// outlive it: the column is gone again, also for a table opened inside the
// next transaction (where a failed read could not be retried).
TEST_F(CatalogoGuardadoTeste, ColunaDeTransacaoDesfeitaNaoFicaNaDescricao) {
  conexao->StartTransaction();
  conexao->ExecSQL("alter table mov add provisoria integer");
  EXPECT_NE(Abrir(true)->FindField("provisoria"), nullptr);
  conexao->Rollback();
  conexao->StartTransaction();
  std::unique_ptr<TDataSet> t;
  ASSERT_NO_THROW(t = Abrir(true));
  EXPECT_EQ(t->FindField("provisoria"), nullptr);
  ASSERT_NO_THROW(GravarPor(true, "des", "dois"));
  conexao->Commit();
  EXPECT_EQ(Texto("select des from mov"), "dois");
}

// A column another workstation added shows in a query's result with a
// number the kept description lacks: the table is read again and the
// column is written.
TEST_F(CatalogoGuardadoTeste, ColunaCriadaPorOutraEstacaoEhLidaDeNovoPelaConsulta) {
  Abrir(false);
  ExecutarEmOutroPrograma("alter table mov add obs varchar(10)");
  const long long comandos = Comandos([&] { ASSERT_NO_THROW(GravarPor(false, "obs", "de fora")); });
  EXPECT_EQ(Texto("select obs from mov"), "de fora");
  // Read again once: the next opening costs no catalogue read.
  EXPECT_EQ(Comandos([&] { GravarPor(false, "obs", "outra vez"); }), comandos - 1);
}

// A column another workstation dropped fails the table's first read; the
// table is read again at once and opens without it.
TEST_F(CatalogoGuardadoTeste, ColunaRemovidaPorOutraEstacaoNaoImpedeAbrirATabela) {
  conexao->ExecSQL("alter table mov add obs varchar(10)");
  Abrir(true);
  ExecutarEmOutroPrograma("alter table mov drop obs");
  std::unique_ptr<TDataSet> t;
  ASSERT_NO_THROW(t = Abrir(true));
  EXPECT_EQ(t->FindField("obs"), nullptr);
  ASSERT_NO_THROW(GravarPor(true, "des", "dois"));
  EXPECT_EQ(Texto("select des from mov"), "dois");
}

// Inside a transaction the failure has broken it: the error reaches the
// caller, who undoes the transaction; the next opening reads the table.
TEST_F(CatalogoGuardadoTeste, ColunaRemovidaPorOutraEstacaoDentroDeTransacaoLevantaUmaVez) {
  conexao->ExecSQL("alter table mov add obs varchar(10)");
  Abrir(true);
  ExecutarEmOutroPrograma("alter table mov drop obs");
  conexao->StartTransaction();
  EXPECT_THROW(Abrir(true), EDatabaseError);
  conexao->Rollback();
  EXPECT_NO_THROW(Abrir(true));
}

TEST_F(CatalogoGuardadoTeste, ReconexaoLeOCatalogoDeNovo) {
  for (const bool tabela : {true, false}) {
    SCOPED_TRACE(tabela ? "tabela" : "consulta");
    Abrir(tabela);
    const long long guardada = Comandos([&] { Abrir(tabela); });
    const QString coluna = tabela ? "obs1" : "obs2";
    ExecutarEmOutroPrograma("alter table mov add " + coluna + " varchar(10)");
    conexao->Close();
    conexao->Open();
    EXPECT_EQ(Comandos([&] { Abrir(tabela); }), guardada + 1);
    EXPECT_NE(Abrir(tabela)->FindField(coluna), nullptr);
  }
}

// What each kind of statement does to the descriptions kept: data reads and
// writes keep them; whatever may change the schema or what a name stands
// for drops them.
TEST_F(CatalogoGuardadoTeste, SoComandosQuePodemMudarOEsquemaDescartamADescricao) {
  struct Caso {
    const char* sql;
    bool descarta;
  };
  const Caso casos[] = {
      {"select * from mov", false},
      {"insert into mov (des) values ('dois')", false},
      {"insert into mov (des) values ('três') returning cod", false},
      {"update mov set des = 'x' where cod = 1", false},
      {"delete from mov where cod = 2", false},
      {"analyze mov", false},
      {"create table outra as select 1 as n", true},
      {"create temp table mov (cod integer primary key, nova integer)", true},
      {"drop table mov", true},
      {"set search_path = public", true},
      {"do $$ begin perform 1; end $$", true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.sql);
    Abrir(true);
    conexao->ExecSQL(caso.sql);
    const long long depois = Comandos([&] { Abrir(true); });
    const long long guardada = Comandos([&] { Abrir(true); });
    EXPECT_EQ(depois > guardada, caso.descarta);
  }
}

TEST_F(CatalogoGuardadoTeste, TabelaTemporariaComONomeDeOutraEhAQueAbre) {
  Abrir(true);
  conexao->ExecSQL("create temp table mov (cod integer primary key, nova varchar(5))");
  conexao->ExecSQL("insert into mov values (7, 'temp')");
  auto t = Abrir(true);
  EXPECT_EQ(t->FindField("des"), nullptr);
  ASSERT_NE(t->FindField("nova"), nullptr);
  EXPECT_EQ(t->FieldByName("nova")->AsString(), "temp");
  conexao->ExecSQL("drop table pg_temp.mov");
  EXPECT_EQ(Abrir(true)->FieldByName("des")->AsString(), "um");
}

}  // namespace
