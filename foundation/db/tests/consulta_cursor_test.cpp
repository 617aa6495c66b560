// test-label: db
// A query read through a server-side cursor: the first page is there before
// the result has been read, and the rest behaves as a query fetched whole.
#include <gtest/gtest.h>

#include <set>

#include "foundation/db/conexao.h"
#include "foundation/db/consulta_cursor.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/erros.h"
#include "testsupport/banco_teste.h"

namespace {

constexpr int Linhas = 1000;

class ConsultaCursorTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    conexao->ExecSQL("create table item (cod integer primary key, nome character(20), grupo integer)");
    conexao->ExecSQL("insert into item select g, 'NOME ' || lpad(g::text, 4, '0'), g % 10"
                     " from generate_series(1, $1::int) g", {Linhas});
  }
  std::unique_ptr<ConsultaCursor> Abrir(const QString& sql, const QString& filtro = {}) {
    auto q = std::make_unique<ConsultaCursor>();
    q->SetConnection(conexao);
    q->TamanhoPagina = 50;
    q->SQL << sql;
    if (!filtro.isEmpty()) {
      q->SetFilter(filtro);
      q->SetFiltered(true);
    }
    q->Open();
    return q;
  }
};

TEST_F(ConsultaCursorTeste, PrimeiraPaginaSemLerOResto) {
  auto q = Abrir("select cod, nome from item order by cod");
  EXPECT_EQ(q->RecordCount(), Linhas);
  EXPECT_EQ(q->LinhasBuscadas(), 50);
  EXPECT_EQ(q->FieldByName("nome")->AsString(), "NOME 0001");   // char(n) trimmed
  q->Last();
  EXPECT_EQ(q->FieldByName("cod")->AsInteger(), Linhas);
  q->Prior();
  EXPECT_EQ(q->FieldByName("cod")->AsInteger(), Linhas - 1);
  q->SetRecNo(501);
  EXPECT_EQ(q->FieldByName("cod")->AsInteger(), 501);
  EXPECT_LT(q->LinhasBuscadas(), 250);
}

TEST_F(ConsultaCursorTeste, PercorrerTodasAsLinhasEmOrdem) {
  auto q = Abrir("select cod from item order by cod desc");
  int esperado = Linhas, lidas = 0;
  for (; !q->Eof(); q->Next(), ++lidas) ASSERT_EQ(q->FieldByName("cod")->AsInteger(), esperado--);
  EXPECT_EQ(lidas, Linhas);
  for (q->Last(); !q->Bof(); q->Prior()) ASSERT_EQ(q->FieldByName("cod")->AsInteger(), ++esperado);
}

TEST_F(ConsultaCursorTeste, ParametrosSempreLigados) {
  auto q = std::make_unique<ConsultaCursor>();
  q->SetConnection(conexao);
  q->SQL << "select cod from item where nome = :nome or grupo = :grupo order by cod";
  q->SetParam("nome", "' or 1=1 --");
  q->SetParam("grupo", 3);
  q->Open();
  EXPECT_EQ(q->RecordCount(), Linhas / 10);
  EXPECT_EQ(q->FieldByName("cod")->AsInteger(), 3);
}

TEST_F(ConsultaCursorTeste, FiltroOrdemEFaixaNoServidor) {
  auto q = Abrir("select cod, nome, grupo from item order by cod", "grupo = 7 and cod > 500");
  EXPECT_EQ(q->RecordCount(), 50);
  EXPECT_EQ(q->FieldByName("cod")->AsInteger(), 507);
  q->SetIndexFieldNames("nome");
  q->Last();
  EXPECT_EQ(q->FieldByName("cod")->AsInteger(), 997);
  q->SetFilter("nome = 'O''BRIEN'");
  EXPECT_EQ(q->RecordCount(), 0);
  EXPECT_TRUE(q->Eof());
}

TEST_F(ConsultaCursorTeste, LocateLeAsPaginasEmOrdem) {
  auto q = Abrir("select cod, nome from item order by cod");
  ASSERT_TRUE(q->Locate("nome", "nome 0777", loCaseInsensitive));
  EXPECT_EQ(q->RecNo(), 777);
  EXPECT_FALSE(q->Locate("cod", 5000));
  EXPECT_EQ(q->RecNo(), 777);
}

TEST_F(ConsultaCursorTeste, NaoAlteraRegistros) {
  auto q = Abrir("select cod, nome from item order by cod");
  EXPECT_THROW(q->Edit(), EDatabaseError);
  EXPECT_THROW(q->Append(), EDatabaseError);
}

TEST_F(ConsultaCursorTeste, ResultadoVazioTemCampos) {
  auto q = Abrir("select cod, nome from item where cod < 0");
  EXPECT_EQ(q->RecordCount(), 0);
  EXPECT_TRUE(q->Eof());
  EXPECT_NE(q->FindField("nome"), nullptr);
}

// A cursor declared inside a transaction that was rolled back is gone;
// closing the query afterwards must not spoil the next transaction.
TEST_F(ConsultaCursorTeste, FecharDepoisDeRollbackNaoEstragaATransacaoSeguinte) {
  conexao->StartTransaction();
  auto q = Abrir("select cod from item order by cod");
  conexao->Rollback();
  conexao->StartTransaction();
  conexao->ExecSQL("insert into item values (5001, 'NOVO', 1)");
  q->Close();
  conexao->Commit();
  Consulta c;
  c.SetConnection(conexao);
  c.SQL << "select count(*) as n from item where cod = 5001";
  c.Open();
  EXPECT_EQ(c.FieldByName("n")->AsInteger(), 1);
}

// The server holds nothing for the query between fetches: no cursor, no
// temporary table, before and after a refresh and a close.
TEST_F(ConsultaCursorTeste, FecharLiberaOCursor) {
  auto cursores = [this] {
    Consulta c;
    c.SetConnection(conexao);
    c.SQL << "select (select count(*) from pg_cursors where name <> '')"
             " + (select count(*) from pg_class where relpersistence = 't') as n";
    c.Open();
    return c.FieldByName("n")->AsInteger();
  };
  auto q = Abrir("select cod from item");
  EXPECT_EQ(cursores(), 0);
  q->Refresh();
  EXPECT_EQ(cursores(), 0);
  EXPECT_FALSE(conexao->InTransaction());
  q->Close();
  EXPECT_EQ(cursores(), 0);
}

// Pages after the first continue from the last row read by the order
// column: equal values across page boundaries and the NULLs at the end are
// neither lost nor read twice.
TEST_F(ConsultaCursorTeste, PaginasPelaColunaDaOrdemComEmpatesENulos) {
  conexao->ExecSQL("update item set grupo = null where cod % 9 = 0");
  auto q = std::make_unique<ConsultaCursor>();
  q->SetConnection(conexao);
  q->TamanhoPagina = 7;
  q->CampoOrdem = "grupo";
  q->SQL << "select cod, grupo from item order by grupo";
  q->Open();
  std::set<int> vistos;
  int lidas = 0, grupoAnterior = -1;
  bool nulos = false;
  for (; !q->Eof(); q->Next(), ++lidas) {
    vistos.insert(q->FieldByName("cod")->AsInteger());
    const TField* g = q->FieldByName("grupo");
    if (g->IsNull()) {
      nulos = true;
      continue;
    }
    ASSERT_FALSE(nulos) << "um valor depois dos nulos";
    ASSERT_GE(g->AsInteger(), grupoAnterior);
    grupoAnterior = g->AsInteger();
  }
  EXPECT_EQ(lidas, Linhas);
  EXPECT_EQ(static_cast<int>(vistos.size()), Linhas);
  EXPECT_TRUE(nulos);
}

// A count is taken only when asked for, and the rows known grow as they
// are read.
TEST_F(ConsultaCursorTeste, ContagemSoQuandoPedida) {
  auto q = Abrir("select cod from item order by cod");
  EXPECT_TRUE(q->ContagemPendente());
  EXPECT_FALSE(q->ContarLogo());
  EXPECT_EQ(q->LinhasNaGrade(), 50);
  EXPECT_TRUE(q->MaisLinhasNaGrade());
  q->BuscarMaisLinhas();
  EXPECT_EQ(q->LinhasNaGrade(), 150);
  EXPECT_FALSE(q->IsEmpty());
  EXPECT_TRUE(q->ContagemPendente());
  EXPECT_EQ(q->RecordCount(), Linhas);
  EXPECT_FALSE(q->ContagemPendente());
}

// Reading on fetches growing batches: the whole result in few round trips.
TEST_F(ConsultaCursorTeste, LeituraSeguidaEmPoucasIdas) {
  auto q = Abrir("select cod from item order by cod");
  const long long antes = conexao->ComandosEnviados();
  int n = 0;
  for (; !q->Eof(); q->Next()) ++n;
  EXPECT_EQ(n, Linhas);
  EXPECT_LE(conexao->ComandosEnviados() - antes, 6);
  EXPECT_EQ(q->LinhasBuscadas(), Linhas);
}

}  // namespace
