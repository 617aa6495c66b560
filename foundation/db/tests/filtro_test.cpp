// test-label: db
// Filters in the platform's syntax give the same rows on a Tabela (a WHERE
// with bound values) and on a Consulta (a test of the fetched rows).
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "testsupport/banco_teste.h"

namespace {

class FiltroTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    conexao->ExecSQL(
        "create table cli (cod integer primary key, nome varchar(30), ativo smallint, exportou integer,"
        " tipo char(1), valor numeric(15,2), nasc date, vip boolean)");
    conexao->ExecSQL(
        "insert into cli values"
        " (1, 'ABC', 1, 1, 'X', 10.50, '2000-01-31', true),"
        " (2, 'O''Brien', null, 0, 'Y', 0, null, false),"
        " (3, 'abc', 0, null, 'X', -3, '1999-12-31', null),"
        " (11, 'Zeta', 1, 1, 'X', 1000, null, true),"
        " (12, 'zz', null, null, null, null, null, null),"
        " (50, 'Cinquenta', 0, 0, 'Y', 2.5, '2024-02-29', false)");
  }
  std::vector<std::unique_ptr<TDataSet>> Conjuntos() {
    std::vector<std::unique_ptr<TDataSet>> r;
    auto t = std::make_unique<Tabela>();
    t->SetTableName("cli");
    t->TamanhoPagina = 2;   // several pages even here
    r.push_back(std::move(t));
    auto q = std::make_unique<Consulta>();
    q->SQL << "select * from cli order by cod";
    r.push_back(std::move(q));
    for (auto& ds : r) ds->SetConnection(conexao);
    return r;
  }
  static QString Codigos(TDataSet& ds) {
    QStringList r;
    for (ds.First(); !ds.Eof(); ds.Next()) r << ds.FieldByName("cod")->AsString();
    return r.join(u',');
  }
};

TEST_F(FiltroTeste, TabelaDeCasos) {
  const std::pair<const char*, const char*> casos[] = {
      {"(ativo = 1 OR ativo is null)", "1,2,11,12"},
      {"Exportou <> 1", "2,50"},   // NULL compares to nothing
      {"cod = -1", ""},
      {"nome = 'ABC'", "1"},
      {"cod > 10 and tipo = 'X'", "11"},
      {"cod='50'", "50"},
      {"nome = 'O''Brien'", "2"},
      {"nome = ''' or 1=1 --'", ""},
      {"not (tipo = 'X') ", "2,50"},
      {"tipo is not null and valor >= 2.5", "1,11,50"},
      {"valor < 0 or valor = 10.5", "1,3"},
      {"valor <= 2,5", "2,3,50"},
      {"nasc = '29/02/2024'", "50"},
      {"nasc < '01/01/2000'", "3"},
      {"vip = true", "1,11"},
      {"VIP = False", "2,50"},
      {"ativo = null", "2,12"},
      {"ativo <> null", "1,3,11,50"},
      {"1 = ativo", "1,11"},
      {"10 < cod", "11,12,50"},
      {"[cod] != 2 and cod <= 3", "1,3"},
      {"", "1,2,3,11,12,50"},
  };
  for (auto& ds : Conjuntos()) {
    ds->Open();
    ds->SetFiltered(true);
    for (const auto& [filtro, esperado] : casos) {
      ds->SetFilter(QString::fromUtf8(filtro));
      EXPECT_EQ(Codigos(*ds), esperado) << filtro << (ds->TipoDataSet() == TDataSet::Tipo::Tabela ? " Tabela" : " Consulta");
      EXPECT_EQ(ds->RecordCount(), esperado[0] ? QString(esperado).count(u',') + 1 : 0) << filtro;
    }
  }
}

TEST_F(FiltroTeste, FiltroIlegivelOuCampoDesconhecidoLevantaErroEMantemOAnterior) {
  const char* ruins[] = {"cod =", "cod = 1 and", "(cod = 1", "naoexiste = 1", "cod = 'x'",
                         "nome = 'sem fim", "cod = 1; drop table cli", "cod == 1", "nome like 'a%'"};
  for (auto& ds : Conjuntos()) {
    ds->SetFilter("cod = 1");
    ds->SetFiltered(true);
    ds->Open();
    for (const char* f : ruins) {
      try {
        ds->SetFilter(QString::fromUtf8(f));
        ADD_FAILURE() << f;
      } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Mensagem().startsWith("Filtro inválido")) << f << ": " << e.what();
      }
      EXPECT_EQ(ds->Filter(), "cod = 1");
      EXPECT_EQ(Codigos(*ds), "1");
    }
  }
  Consulta q;
  q.SetConnection(conexao);
  q.SQL << "select count(*) as n from cli";
  q.Open();
  EXPECT_EQ(q.FieldByName("n")->AsInteger(), 6);
}

TEST_F(FiltroTeste, FaixaDoIndiceEDesligarOFiltro) {
  for (auto& ds : Conjuntos()) {
    ds->SetIndexFieldNames("nome");
    ds->Open();
    ds->SetRange({"A"}, {"Z"});
    EXPECT_EQ(Codigos(*ds), "1,50,2") << static_cast<int>(ds->TipoDataSet());
    ds->SetFilter("ativo = 0");
    ds->SetFiltered(true);
    EXPECT_EQ(Codigos(*ds), "50");
    ds->CancelRange();
    EXPECT_EQ(Codigos(*ds), "50,3");
    ds->SetFiltered(false);
    EXPECT_EQ(ds->RecordCount(), 6);
  }
}

TEST_F(FiltroTeste, RegistroGravadoQueSaiDoFiltroSomeDaVista) {
  for (auto& ds : Conjuntos()) {
    ds->SetFilter("ativo = 1");
    ds->SetFiltered(true);
    ds->Open();
    ASSERT_EQ(Codigos(*ds), "1,11");
    ds->First();
    ds->Edit();
    ds->FieldByName("ativo")->SetAsInteger(0);
    ds->Post();
    EXPECT_EQ(ds->FieldByName("cod")->AsInteger(), 11);   // the next row became current
    EXPECT_EQ(Codigos(*ds), "11");
    conexao->ExecSQL("update cli set ativo = 1 where cod = 1");
  }
}

}  // namespace
