// test-label: db
// A table larger than a page behaves as if fetched whole, without being
// fetched whole.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "testsupport/banco_teste.h"

namespace {

constexpr int LinhasJanela = 3000;

class JanelaTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    // grupo repeats and is sometimes NULL: the order needs the key to be total.
    conexao->ExecSQL(
        "create table item (cod integer primary key, grupo varchar(10), nome varchar(20))");
    conexao->ExecSQL(
        "insert into item select g, case when g % 7 = 0 then null else 'g' || (g % 13) end, 'nome ' || g"
        " from generate_series(1, $1::int) g", {LinhasJanela});
  }
  std::unique_ptr<Tabela> Abrir(const QString& indice = {}) {
    auto t = std::make_unique<Tabela>();
    t->SetConnection(conexao);
    t->SetTableName("item");
    t->TamanhoPagina = 50;
    t->SetIndexFieldNames(indice);
    t->Open();
    return t;
  }
  // The codes in the order the server gives for the same ORDER BY.
  std::vector<int> Esperado(const QString& ordem, const QString& onde = "true") {
    Consulta q;
    q.SetConnection(conexao);
    q.SQL << "select cod from item where " + onde + " order by " + ordem;
    q.Open();
    std::vector<int> r;
    for (; !q.Eof(); q.Next()) r.push_back(q.FieldByName("cod")->AsInteger());
    return r;
  }
};

TEST_F(JanelaTeste, LocateEFindKeyNaoBuscamATabelaInteira) {
  auto t = Abrir();
  EXPECT_EQ(t->RecordCount(), LinhasJanela);
  EXPECT_TRUE(t->Locate("cod", 2345));
  EXPECT_EQ(t->FieldByName("nome")->AsString(), "nome 2345");
  EXPECT_EQ(t->RecNo(), 2345);
  EXPECT_TRUE(t->Locate("nome", "NOME 1717", loCaseInsensitive));
  EXPECT_EQ(t->RecNo(), 1717);
  t->SetIndexFieldNames("nome");
  EXPECT_TRUE(t->FindKey({"nome 2999"}));
  EXPECT_EQ(t->FieldByName("cod")->AsInteger(), 2999);
  t->Next();
  EXPECT_EQ(t->FieldByName("nome")->AsString(), "nome 3");   // text order
  t->Prior();
  t->Prior();
  EXPECT_EQ(t->FieldByName("nome")->AsString(), "nome 2998");
  EXPECT_FALSE(t->Locate("cod", LinhasJanela + 1));
  EXPECT_LT(t->LinhasBuscadas(), 500);
}

TEST_F(JanelaTeste, PercorrerParaFrenteEParaTrasDaAMesmaOrdemDoServidor) {
  auto t = Abrir("grupo");
  const auto esperado = Esperado("grupo nulls last, cod");
  std::vector<int> frente, tras;
  for (t->First(); !t->Eof(); t->Next()) frente.push_back(t->FieldByName("cod")->AsInteger());
  EXPECT_EQ(frente, esperado);
  for (t->Last(); !t->Bof(); t->Prior()) tras.push_back(t->FieldByName("cod")->AsInteger());
  std::reverse(tras.begin(), tras.end());
  EXPECT_EQ(tras, esperado);
  for (int n : {1500, 7, 2999, 3000, 1, 1234, 1235, 1233}) {
    t->SetRecNo(n);
    EXPECT_EQ(t->FieldByName("cod")->AsInteger(), esperado[n - 1]) << n;
    EXPECT_EQ(t->RecNo(), n);
  }
  // Positions found by a keyed search agree with the full order too, NULLs included.
  const int alvo = esperado[2950];
  ASSERT_TRUE(t->Locate("cod", alvo));
  EXPECT_EQ(t->RecNo(), 2951);
  t->Next();
  EXPECT_EQ(t->FieldByName("cod")->AsInteger(), esperado[2951]);
}

TEST_F(JanelaTeste, GravacoesMantemPosicaoEContagem) {
  auto t = Abrir();
  ASSERT_TRUE(t->Locate("cod", 1000));
  t->Delete();
  EXPECT_EQ(t->RecordCount(), LinhasJanela - 1);
  EXPECT_EQ(t->FieldByName("cod")->AsInteger(), 1001);
  EXPECT_EQ(t->RecNo(), 1000);
  t->Append();
  t->FieldByName("cod")->SetAsInteger(1000);
  t->FieldByName("nome")->SetAsString("de volta");
  t->Post();
  EXPECT_EQ(t->RecordCount(), LinhasJanela);
  EXPECT_EQ(t->RecNo(), 1000);
  t->Prior();
  EXPECT_EQ(t->FieldByName("cod")->AsInteger(), 999);
  t->SetIndexFieldNames("nome");
  ASSERT_TRUE(t->Locate("cod", 1000));
  t->Edit();
  t->FieldByName("nome")->SetAsString("a primeira");
  t->Post();   // the new name moves the row to the top
  EXPECT_EQ(t->RecNo(), 1);
  t->Next();
  EXPECT_EQ(t->FieldByName("cod")->AsInteger(), Esperado("nome, cod")[1]);
}

TEST_F(JanelaTeste, FiltroEFaixaNaTabelaGrande) {
  auto t = Abrir("grupo");
  t->SetFilter("cod > 100 and cod <= 2100");
  t->SetFiltered(true);
  t->SetRange({"g1"}, {"g2"});
  const auto esperado = Esperado("grupo, cod", "cod > 100 and cod <= 2100 and grupo between 'g1' and 'g2'");
  EXPECT_EQ(t->RecordCount(), static_cast<int>(esperado.size()));
  std::vector<int> vistos;
  for (t->First(); !t->Eof(); t->Next()) vistos.push_back(t->FieldByName("cod")->AsInteger());
  EXPECT_EQ(vistos, esperado);
}

// Opening and searching count nothing: the rows show first; the first
// position asked for takes one count, and the positions it gives are the
// server's.
TEST_F(JanelaTeste, AbrirELocalizarNaoContam) {
  const auto esperado = Esperado("nome, cod");
  auto t = Abrir("nome");
  EXPECT_EQ(t->LinhasBuscadas(), 50);   // the first page, and nothing counted
  EXPECT_TRUE(t->ContagemPendente());
  EXPECT_EQ(t->LinhasNaGrade(), 50);
  const long long abertura = conexao->ComandosEnviados();
  ASSERT_TRUE(t->Locate("nome", "nome 2500"));
  EXPECT_EQ(conexao->ComandosEnviados() - abertura, 2);   // the row, and the page after it
  EXPECT_EQ(t->RecNoNaGrade(), 1);                         // counted from the row found
  EXPECT_EQ(t->TextoNaLinhaDaGrade(2, t->FieldByName("nome")), "nome 2501");
  const int lugar = int(std::find(esperado.begin(), esperado.end(), 2500) - esperado.begin()) + 1;
  EXPECT_EQ(t->RecNo(), lugar);
  EXPECT_EQ(conexao->ComandosEnviados() - abertura, 3);   // one count, the total with it
  EXPECT_FALSE(t->ContagemPendente());
  EXPECT_EQ(t->RecordCount(), LinhasJanela);
  EXPECT_EQ(conexao->ComandosEnviados() - abertura, 3);
}

// Moving back over the row found reaches the rows before it.
TEST_F(JanelaTeste, VoltarAlemDaLinhaEncontrada) {
  auto t = Abrir("nome");
  const auto esperado = Esperado("nome, cod");
  ASSERT_TRUE(t->Locate("cod", 2500));
  const int lugar = int(std::find(esperado.begin(), esperado.end(), 2500) - esperado.begin());
  t->Prior();
  EXPECT_EQ(t->FieldByName("cod")->AsInteger(), esperado[lugar - 1]);
  EXPECT_EQ(t->RecNo(), lugar);
  ASSERT_TRUE(t->Locate("cod", 2500));
  t->First();
  EXPECT_EQ(t->FieldByName("cod")->AsInteger(), esperado[0]);
}

// A table known to fit in a few pages is counted at once: its positions
// are never provisional.
TEST_F(JanelaTeste, TabelaPequenaLocalizaComPosicaoExata) {
  conexao->ExecSQL("delete from item where cod > 120");
  auto t = Abrir();
  EXPECT_EQ(t->RecordCount(), 120);
  ASSERT_TRUE(t->Locate("cod", 110));
  EXPECT_FALSE(t->ContagemPendente());
  EXPECT_EQ(t->RecNoNaGrade(), 110);
}
}  // namespace
