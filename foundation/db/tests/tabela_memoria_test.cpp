// test-label: db
// The data set kept in memory: rows posted, changed and deleted stay what
// they are through filters, orders and reopening, and a query's rows are
// copied into it by field name.
#include "foundation/db/tabela_memoria.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "foundation/db/conexao.h"
#include "foundation/erros.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "testsupport/banco_teste.h"

namespace {

std::unique_ptr<TabelaMemoria> GradeMemoriaTeste() {
  auto t = std::make_unique<TabelaMemoria>();
  t->AdicionarCampo("CodBar", TFieldType::ftString, 13);
  t->AdicionarCampo("CodPad", TFieldType::ftString, 6);
  t->AdicionarCampo("Ord", TFieldType::ftInteger);
  t->AdicionarCampo("ValVen", TFieldType::ftNumeric);
  t->Open();
  return t;
}

void AcrescentarMemoriaTeste(TDataSet& t, const char* ref, const char* pad, int ord, const char* valor) {
  t.Append();
  t.FieldByName("CodBar")->SetAsString(ref);
  t.FieldByName("CodPad")->SetAsString(pad);
  t.FieldByName("Ord")->SetAsInteger(ord);
  if (valor) t.FieldByName("ValVen")->SetAsString(valor);
  t.Post();
}

QString LinhasMemoriaTeste(TDataSet& t) {
  QStringList r;
  for (t.First(); !t.Eof(); t.Next())
    r << t.FieldByName("CodBar")->AsString() + "/" + t.FieldByName("CodPad")->AsString() + "/" +
             t.FieldByName("Ord")->AsString() + "/" + t.FieldByName("ValVen")->AsString();
  return r.join(' ');
}

class TabelaMemoriaBanco : public BancoTesteVazio {};

TEST_F(TabelaMemoriaBanco, LinhasGravadasSobrevivemAFiltroOrdemEReabertura) {
  auto t = GradeMemoriaTeste();
  AcrescentarMemoriaTeste(*t, "B2", "AZ", 2, "10");
  AcrescentarMemoriaTeste(*t, "A1", "VM", 1, nullptr);
  AcrescentarMemoriaTeste(*t, "B2", "AZ", 1, "12,5");
  AcrescentarMemoriaTeste(*t, "C3", "", 1, "0");
  t->SetIndexFieldNames("CodBar;CodPad;Ord");
  EXPECT_EQ(LinhasMemoriaTeste(*t), "A1/VM/1/ B2/AZ/1/12,5 B2/AZ/2/10 C3//1/0");

  ASSERT_TRUE(t->Locate("CodBar;Ord", QVariantList{"B2", 2}));
  t->Edit();
  t->FieldByName("ValVen")->SetAsString("11");
  t->Post();
  EXPECT_FALSE(t->Locate("CodBar", "c3"));
  EXPECT_FALSE(t->Locate("CodBar", "C", loCaseInsensitive));
  ASSERT_TRUE(t->Locate("CodBar", "c", loCaseInsensitive | loPartialKey));
  t->Delete();

  t->SetFilter("ValVen > 0");
  t->SetFiltered(true);
  EXPECT_EQ(LinhasMemoriaTeste(*t), "B2/AZ/1/12,5 B2/AZ/2/11");
  // A row edited out of the filter leaves the view but not the data set.
  t->First();
  t->Edit();
  t->FieldByName("ValVen")->SetAsString("0");
  t->Post();
  EXPECT_EQ(LinhasMemoriaTeste(*t), "B2/AZ/2/11");
  t->SetFiltered(false);
  t->SetIndexFieldNames("Ord;CodBar");
  EXPECT_EQ(LinhasMemoriaTeste(*t), "A1/VM/1/ B2/AZ/1/0 B2/AZ/2/11");

  t->Close();
  t->Open();
  EXPECT_EQ(t->RecordCount(), 3);
  t->Esvaziar();
  EXPECT_TRUE(t->Active());
  EXPECT_TRUE(t->IsEmpty());
  AcrescentarMemoriaTeste(*t, "D4", "", 1, "5");
  EXPECT_EQ(LinhasMemoriaTeste(*t), "D4//1/5");
}

TEST_F(TabelaMemoriaBanco, SemCamposDeclaradosNaoAbre) {
  TabelaMemoria t;
  try {
    t.Open();
    ADD_FAILURE() << "abriu sem campos";
  } catch (const EDatabaseError& e) {
    EXPECT_TRUE(QString(e.what()).contains("não tem campos declarados")) << e.what();
  }
}

TEST_F(TabelaMemoriaBanco, CopiaOsRegistrosDaConsultaPeloNomeSemGravarNada) {
  conexao->ExecSQL("create table item (cod integer primary key, codbar char(13), gra smallint, valven numeric(15,4))");
  conexao->ExecSQL("insert into item values (1, 'B2', 3, 10), (2, 'A1', null, 7.25), (3, 'Z9', 1, 1)");
  Consulta q;
  q.SetConnection(conexao);
  q.SQL << "select * from item where cod < 3 order by cod";
  q.Open();
  q.Last();
  auto t = std::make_unique<TabelaMemoria>();
  t->AdicionarCampo("CodBar", TFieldType::ftString, 13);
  t->AdicionarCampo("CodGra", TFieldType::ftInteger);
  t->AdicionarCampo("ValVen", TFieldType::ftNumeric);
  t->AdicionarCampo("Mar", TFieldType::ftString, 30);
  t->AdicionarCampo("Ord", TFieldType::ftInteger);
  t->Open();
  EXPECT_EQ(t->CopiarRegistros(q, {{"codgra", "gra"}}), 2);
  const auto enviados = conexao->ComandosEnviados();
  EXPECT_EQ(q.RecNo(), 2) << "a origem não se move";
  t->SetIndexFieldNames("CodBar");
  t->First();
  EXPECT_EQ(t->FieldByName("CodBar")->AsString(), "A1");
  EXPECT_TRUE(t->FieldByName("CodGra")->IsNull());
  EXPECT_EQ(t->FieldByName("ValVen")->AsCurrency(), *Decimal::LerSimples(u"7.25"));
  EXPECT_TRUE(t->FieldByName("Mar")->IsNull());
  t->Next();
  EXPECT_EQ(t->FieldByName("CodGra")->AsInteger(), 3);
  t->Edit();
  t->FieldByName("ValVen")->SetAsInteger(99);
  t->Post();
  t->Delete();
  EXPECT_EQ(q.RecordCount(), 2);
  EXPECT_EQ(conexao->ComandosEnviados(), enviados) << "nada vai ao banco";
  Consulta c;
  c.SetConnection(conexao);
  c.SQL << "select string_agg(cod || '=' || valven::text, ';' order by cod) from item";
  c.Open();
  EXPECT_EQ(c.Fields()[0]->AsString(), "1=10.0000;2=7.2500;3=1.0000");
}

// A posted row is the current one, also when the rows kept in memory grow
// (the first row, and every row that outgrows the room kept for them):
// rows inserted before the first one, each read back at once.
TEST_F(TabelaMemoriaBanco, LinhaGravadaFicaComoAtualQuandoAsLinhasCrescem) {
  auto t = GradeMemoriaTeste();
  for (int n = 1; n <= 20; ++n) {
    t->First();
    n == 1 ? t->Append() : t->Insert();
    t->FieldByName("CodBar")->SetAsString(QStringLiteral("R%1").arg(n));
    t->FieldByName("Ord")->SetAsInteger(n);
    t->Post();
    ASSERT_EQ(t->RecNo(), 1) << n;
    ASSERT_EQ(t->FieldByName("Ord")->AsInteger(), n);
    ASSERT_EQ(t->RecordCount(), n);
  }
  t->Last();
  EXPECT_EQ(t->FieldByName("CodBar")->AsString(), "R1");
}

}  // namespace
