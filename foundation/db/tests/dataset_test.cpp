// test-label: db
#include "foundation/db/dataset.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "foundation/db/conexao.h"
#include "foundation/erros.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "testsupport/banco_teste.h"

namespace {

// The data-set layer on tables of its own, below the dictionary: an empty
// database.
class DataSetTeste : public BancoTesteVazio {
protected:
  void SetUp() override {
    BancoTesteVazio::SetUp();
    conexao->ExecSQL(
        "create table produto (cod serial primary key, nome varchar(30) not null, sigla char(5),"
        " preco numeric(15,4), fator double precision, qtd smallint, total bigint, obs text,"
        " cadastro date, hora time, alterado timestamp, ativo boolean, foto bytea,"
        " situacao integer default 7)");
  }
  std::unique_ptr<Tabela> Abrir(const QString& nome = "PRODUTO") {
    auto t = std::make_unique<Tabela>();
    t->SetConnection(conexao);
    t->SetTableName(nome);
    t->Open();
    return t;
  }
  QString Ler(const QString& sql) {
    Consulta q;
    q.SetConnection(conexao);
    q.SQL << sql;
    q.Open();
    return q.Fields()[0]->AsString();
  }
};

TEST_F(DataSetTeste, InsereEditaCancelaEExcluiComOsEventosNaOrdem) {
  auto t = Abrir();
  std::vector<std::string> log;
  auto marca = [&](const char* nome) { return [&log, nome](TDataSet&) { log.push_back(nome); }; };
  t->BeforeInsert = marca("BeforeInsert");
  t->OnNewRecord = [&](TDataSet& ds) {
    log.push_back("OnNewRecord");
    ds.FieldByName("qtd")->SetAsInteger(1);
  };
  t->AfterInsert = marca("AfterInsert");
  t->BeforeEdit = marca("BeforeEdit");
  t->AfterEdit = marca("AfterEdit");
  t->BeforePost = marca("BeforePost");
  t->AfterPost = marca("AfterPost");
  t->BeforeCancel = marca("BeforeCancel");
  t->AfterCancel = marca("AfterCancel");
  t->BeforeDelete = marca("BeforeDelete");
  t->AfterDelete = marca("AfterDelete");
  t->BeforeScroll = marca("BeforeScroll");
  t->AfterScroll = marca("AfterScroll");

  t->Append();
  EXPECT_EQ(t->State(), TDataSetState::dsInsert);
  EXPECT_FALSE(t->Modified());   // defaults of OnNewRecord do not count as a change
  t->FieldByName("nome")->SetAsString("Caneta");
  t->Post();
  EXPECT_EQ((std::vector<std::string>{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll",
                                      "BeforePost", "AfterPost"}),
            log);
  // The serial key and the column default came back from the server.
  EXPECT_EQ(t->FieldByName("cod")->AsInteger(), 1);
  EXPECT_TRUE(t->FieldByName("cod")->IsAutoInc());
  EXPECT_EQ(t->FieldByName("situacao")->AsInteger(), 7);
  EXPECT_EQ(t->FieldByName("qtd")->AsInteger(), 1);
  EXPECT_EQ(t->RecordCount(), 1);

  log.clear();
  t->Edit();
  t->FieldByName("nome")->SetAsString("Lápis");
  t->Cancel();
  EXPECT_EQ(t->FieldByName("nome")->AsString(), "Caneta");
  t->Edit();
  t->FieldByName("nome")->SetAsString("Lápis");
  t->Post();
  EXPECT_EQ(Ler("select nome from produto where cod = 1"), "Lápis");
  t->Delete();
  EXPECT_EQ((std::vector<std::string>{"BeforeEdit", "AfterEdit", "BeforeCancel", "AfterCancel", "BeforeEdit",
                                      "AfterEdit", "BeforePost", "AfterPost", "BeforeDelete", "BeforeScroll",
                                      "AfterDelete", "AfterScroll"}),
            log);
  EXPECT_TRUE(t->IsEmpty());
  EXPECT_EQ(Ler("select count(*) from produto"), "0");
}

TEST_F(DataSetTeste, MoverDuranteEdicaoGravaEInsercaoIntocadaECancelada) {
  conexao->ExecSQL("insert into produto (nome) values ('a'), ('b')");
  auto t = Abrir();
  t->Edit();
  t->FieldByName("nome")->SetAsString("a2");
  t->Next();   // posts first
  EXPECT_EQ(t->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Ler("select nome from produto where cod = 1"), "a2");
  t->Append();
  t->First();  // nothing typed: the insert is dropped
  EXPECT_EQ(t->RecordCount(), 2);
  EXPECT_EQ(Ler("select count(*) from produto"), "2");
}

TEST_F(DataSetTeste, CampoObrigatorioValidacaoEOnChange) {
  auto t = Abrir();
  t->Append();
  try {
    t->Post();
    ADD_FAILURE();
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.tipo(), EDatabaseError::Tipo::CampoObrigatorio);
    EXPECT_EQ(e.Campo(), "nome");
  }
  EXPECT_EQ(t->State(), TDataSetState::dsInsert);
  TField* nome = t->FieldByName("NOME");
  QString visto;
  int mudancas = 0;
  nome->OnValidate = [&](TField& f) {
    visto = f.AsString();   // the new value, before it is kept
    if (f.AsString() == "proibido") throw tMeuErro("SemMensagem");
  };
  nome->OnChange = [&](TField&) { ++mudancas; };
  nome->SetAsString("ok");
  EXPECT_THROW(nome->SetAsString("proibido"), tMeuErro);
  EXPECT_EQ(visto, "proibido");
  EXPECT_EQ(nome->AsString(), "ok");
  EXPECT_EQ(mudancas, 1);
  t->Post();
  EXPECT_EQ(Ler("select nome from produto"), "ok");
  EXPECT_THROW(t->FieldByName("nome")->SetAsString("fora de edição"), EDatabaseError);
  EXPECT_THROW(t->FieldByName("naoexiste"), EDatabaseError);
}

TEST_F(DataSetTeste, ValoresENulosVoltamComoForamGravados) {
  auto t = Abrir();
  t->Append();
  t->FieldByName("nome")->SetAsString("x");
  t->FieldByName("sigla")->SetAsString("AB");
  t->FieldByName("preco")->SetAsString("1.234,5678");
  t->FieldByName("fator")->SetAsFloat(0.1);
  t->FieldByName("total")->SetAsString("9000000000");
  t->FieldByName("obs")->SetAsString("linha 1\nlinha 2 — ç");
  t->FieldByName("cadastro")->SetAsString("29/02/2024");
  t->FieldByName("hora")->SetAsString("13:45");
  t->FieldByName("alterado")->SetAsDateTime(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)));
  t->FieldByName("ativo")->SetAsBoolean(true);
  t->FieldByName("foto")->SetValue(QByteArray("\x00\x01\xff", 3));
  t->Post();
  t->Close();
  t->Open();
  EXPECT_EQ(t->FieldByName("sigla")->AsString(), "AB");   // char(5) comes back trimmed
  EXPECT_EQ(t->FieldByName("sigla")->Size(), 5);
  EXPECT_EQ(t->FieldByName("preco")->AsString(), "1234,5678");
  EXPECT_EQ(t->FieldByName("preco")->AsCurrency(), *Decimal::LerSimples(u"1234.5678"));
  EXPECT_DOUBLE_EQ(t->FieldByName("fator")->AsFloat(), 0.1);
  EXPECT_EQ(t->FieldByName("total")->Value().toLongLong(), 9000000000LL);
  EXPECT_EQ(t->FieldByName("obs")->AsString(), "linha 1\nlinha 2 — ç");
  EXPECT_EQ(t->FieldByName("cadastro")->AsString(), "29/02/2024");
  EXPECT_EQ(t->FieldByName("cadastro")->AsDate(), QDate(2024, 2, 29));
  EXPECT_EQ(t->FieldByName("hora")->AsString(), "13:45:00");
  EXPECT_EQ(t->FieldByName("alterado")->AsString(), "31/12/2024 23:59:58");
  EXPECT_TRUE(t->FieldByName("ativo")->AsBoolean());
  EXPECT_EQ(t->FieldByName("foto")->Value().toByteArray(), QByteArray("\x00\x01\xff", 3));
  EXPECT_TRUE(t->FieldByName("qtd")->IsNull());
  EXPECT_EQ(t->FieldByName("qtd")->AsInteger(), 0);
  EXPECT_EQ(t->FieldByName("qtd")->AsString(), "");
  EXPECT_FALSE(t->FieldByName("qtd")->Value().isValid());

  // Clearing writes NULL; an empty text is NULL for a non-text field.
  t->Edit();
  t->FieldByName("preco")->Clear();
  t->FieldByName("cadastro")->SetAsString("  /  /    ");
  t->Post();
  EXPECT_EQ(Ler("select count(*) from produto where preco is null and cadastro is null"), "1");
}

TEST_F(DataSetTeste, NumericoGuardaTodosOsDigitosDoServidor) {
  conexao->ExecSQL("create table medida (cod integer primary key, v numeric, p numeric(6,2))");
  conexao->ExecSQL("insert into medida values (1, 12345678901234567890.123456789, 1234.5)");
  auto t = Abrir("medida");
  EXPECT_EQ(t->FieldByName("v")->AsString(), "12345678901234567890,123456789");
  EXPECT_EQ(t->FieldByName("p")->AsString(), "1234,50");
  EXPECT_EQ(t->FieldByName("p")->Precision(), 6);
  EXPECT_EQ(t->FieldByName("p")->Scale(), 2);
  EXPECT_THROW(t->FieldByName("v")->AsCurrency(), EDatabaseError);   // beyond the money range
  t->Edit();
  t->FieldByName("v")->SetAsString("0,000000001");
  t->Post();
  EXPECT_EQ(Ler("select v::text from medida"), "0.000000001");
}

TEST_F(DataSetTeste, TextoInvalidoOuForaDaFaixaLevantaOTipoCerto) {
  auto t = Abrir();
  t->Append();
  using T = EDatabaseError::Tipo;
  struct {
    const char* campo;
    const char* texto;
    T tipo;
  } casos[] = {
      {"qtd", "abc", T::Conversao},      {"qtd", "1,5", T::Conversao},
      {"qtd", "40000", T::ForaDeFaixa},  {"preco", "12x", T::Conversao},
      {"preco", "999999999999,5", T::ForaDeFaixa},
      {"cadastro", "31/02/2024", T::Conversao}, {"hora", "25:00", T::Conversao},
      {"ativo", "talvez", T::Conversao},
  };
  for (const auto& c : casos) {
    try {
      t->FieldByName(c.campo)->SetAsString(c.texto);
      ADD_FAILURE() << c.campo << " " << c.texto;
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.tipo(), c.tipo) << c.campo << " " << c.texto;
      EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.texto))) << e.what();
    }
  }
  t->FieldByName("qtd")->SetAsString("-32768");
  EXPECT_EQ(t->FieldByName("qtd")->AsInteger(), -32768);
  t->FieldByName("cadastro")->SetAsString("05/06/89");   // two-digit year: 2089
  EXPECT_EQ(t->FieldByName("cadastro")->AsDate(), QDate(2089, 6, 5));
  t->FieldByName("cadastro")->SetAsString("05/06/90");
  EXPECT_EQ(t->FieldByName("cadastro")->AsDate(), QDate(1990, 6, 5));
}

TEST_F(DataSetTeste, UpdateEnviaSoAsColunasAlteradas) {
  conexao->ExecSQL("insert into produto (nome, qtd) values ('a', 1)");
  auto t = Abrir();
  t->Edit();
  Executar("update produto set qtd = 5 where cod = 1");   // another station, meanwhile
  t->FieldByName("nome")->SetAsString("b");
  t->Post();
  EXPECT_EQ(Ler("select nome || '/' || qtd from produto"), "b/5");
  EXPECT_EQ(t->FieldByName("qtd")->AsInteger(), 5);   // the returned row
}

TEST_F(DataSetTeste, EdicaoNaoAbreTransacaoEConfirmarOQueEstaAbertoNaoGravaNada) {
  conexao->ExecSQL("insert into produto (nome) values ('antes')");
  auto t = Abrir();
  t->Edit();
  t->FieldByName("nome")->SetAsString("durante");
  EXPECT_FALSE(conexao->InTransaction());
  // What an operation does first: commit whatever transaction is open.
  while (conexao->InTransaction()) conexao->Commit();
  conexao->StartTransaction();
  conexao->Commit();
  auto outra = OutraConexao();
  Consulta q;
  q.SetConnection(outra.get());
  q.SQL << "select nome from produto";
  q.Open();
  EXPECT_EQ(q.FieldByName("nome")->AsString(), "antes");
  t->Cancel();
  EXPECT_EQ(Ler("select nome from produto"), "antes");
}

TEST_F(DataSetTeste, PostDentroDeTransacaoDesfeitaNaoFica) {
  auto t = Abrir();
  conexao->StartTransaction();
  t->Append();
  t->FieldByName("nome")->SetAsString("temporario");
  t->Post();
  conexao->Rollback();
  EXPECT_EQ(Ler("select count(*) from produto"), "0");
}

TEST_F(DataSetTeste, NavegacaoEofBofRecNo) {
  for (const char* n : {"c", "a", "b"}) conexao->ExecSQL("insert into produto (nome) values ($1)", {n});
  auto t = Abrir();
  QStringList vistos;
  for (t->First(); !t->Eof(); t->Next()) vistos << t->FieldByName("nome")->AsString();
  EXPECT_EQ(vistos, (QStringList{"c", "a", "b"}));
  EXPECT_EQ(t->RecNo(), 3);
  t->Prior();
  EXPECT_EQ(t->RecNo(), 2);
  t->First();
  EXPECT_TRUE(t->Bof());
  t->Prior();
  EXPECT_TRUE(t->Bof());
  EXPECT_EQ(t->RecNo(), 1);
  t->Last();
  EXPECT_TRUE(t->Eof());
  EXPECT_EQ(t->FieldByName("nome")->AsString(), "b");
  t->SetRecNo(2);
  EXPECT_EQ(t->FieldByName("nome")->AsString(), "a");
  t->SetIndexFieldNames("nome");   // keeps the current record
  EXPECT_EQ(t->FieldByName("nome")->AsString(), "a");
  EXPECT_EQ(t->RecNo(), 1);
  EXPECT_EQ(t->TextoNaLinha(3, t->FieldByName("nome")), "c");
  EXPECT_THROW(t->SetIndexFieldNames("nome;naoexiste"), EDatabaseError);
  EXPECT_EQ(t->IndexFieldNames(), "nome");
}

TEST_F(DataSetTeste, OutrasLinhasSaoLidasSemMoverInclusiveDuranteAInsercao) {
  for (const char* n : {"a", "b", "c"}) conexao->ExecSQL("insert into produto (nome) values ($1)", {n});
  auto t = Abrir();
  t->Next();
  t->Insert();   // shows before "b" while it is typed
  EXPECT_EQ(t->RecNo(), 2);
  TField* nome = t->FieldByName("nome");
  nome->SetAsString("novo");
  EXPECT_EQ(t->TextoNaLinha(1, nome), "a");
  EXPECT_EQ(t->TextoNaLinha(2, nome), "b");
  EXPECT_EQ(t->TextoNaLinha(3, nome), "c");
  EXPECT_FALSE(t->ValorNaLinha(4, nome).isValid());
  t->Cancel();
  EXPECT_EQ(nome->AsString(), "b");
  t->Edit();
  nome->SetAsString("b2");
  EXPECT_EQ(t->TextoNaLinha(2, nome), "b2");   // the record being edited
  EXPECT_EQ(t->ValorNaLinha(3, nome).toString(), "c");
  t->Cancel();
}

TEST_F(DataSetTeste, LocateEFindKeyComOpcoes) {
  for (const char* n : {"Maria", "mario", "José"}) conexao->ExecSQL("insert into produto (nome) values ($1)", {n});
  for (auto modo : {TDataSet::Tipo::Tabela, TDataSet::Tipo::Consulta}) {
    std::unique_ptr<TDataSet> ds;
    if (modo == TDataSet::Tipo::Tabela) {
      ds = Abrir();
    } else {
      auto q = std::make_unique<Consulta>();
      q->SetConnection(conexao);
      q->SQL << "select * from produto order by cod";
      q->Open();
      ds = std::move(q);
    }
    EXPECT_TRUE(ds->Locate("nome", "mario"));
    EXPECT_EQ(ds->FieldByName("cod")->AsInteger(), 2);
    EXPECT_FALSE(ds->Locate("nome", "MARIO"));
    EXPECT_EQ(ds->FieldByName("cod")->AsInteger(), 2);   // not found: stays
    EXPECT_TRUE(ds->Locate("nome", "MARI", loCaseInsensitive | loPartialKey));
    EXPECT_EQ(ds->FieldByName("cod")->AsInteger(), 1);
    EXPECT_TRUE(ds->Locate("nome;cod", QVariantList{"José", 3}));
    EXPECT_FALSE(ds->Locate("nome", "M%", loPartialKey));   // % is no wildcard
    EXPECT_TRUE(ds->Locate("cod", "2"));
    EXPECT_EQ(ds->RecNo(), 2);
    ds->SetIndexFieldNames("nome");
    EXPECT_TRUE(ds->FindKey({"José"}));
    EXPECT_EQ(ds->FieldByName("cod")->AsInteger(), 3);
    EXPECT_EQ(ds->RecNo(), 1);
  }
}

TEST_F(DataSetTeste, ConsultaGravaNaTabelaDaPrimeiraColunaECamposCalculados) {
  conexao->ExecSQL("insert into produto (nome, preco) values ('a', 2), ('b', 3)");
  Consulta q;
  q.SetConnection(conexao);
  q.SQL << "select cod, nome, preco, false as sel" << "from produto" << "where cod >= :minimo order by cod";
  q.SetParam("MINIMO", 1);
  EXPECT_EQ(q.ParamNames(), QStringList{"minimo"});
  TField* dobro = q.AdicionarCampoCalculado("dobro", TFieldType::ftNumeric);
  q.OnCalcFields = [](TDataSet& ds) {
    ds.FieldByName("dobro")->SetAsCurrency(ds.FieldByName("preco")->AsCurrency() * Decimal(2));
  };
  q.Open();
  EXPECT_EQ(dobro->AsString(), "4");
  EXPECT_EQ(q.TextoNaLinha(2, dobro), "6");
  q.Edit();
  q.FieldByName("nome")->SetAsString("a2");
  q.FieldByName("sel")->SetAsBoolean(true);   // computed column: kept in memory
  q.FieldByName("preco")->SetAsString("5");
  EXPECT_EQ(dobro->AsString(), "10");
  q.Post();
  EXPECT_EQ(Ler("select nome || '/' || preco from produto where cod = 1"), "a2/5.0000");
  EXPECT_TRUE(q.FieldByName("sel")->AsBoolean());

  Consulta semChave;
  semChave.SetConnection(conexao);
  semChave.SQL << "select nome from produto";
  semChave.Open();
  EXPECT_THROW(semChave.Edit(), EDatabaseError);
}

TEST_F(DataSetTeste, CamposDeclaradosAntesDeAbrirTomamSuasColunas) {
  conexao->ExecSQL("insert into produto (nome, cadastro, obs) values ('a', '2020-02-10', 'longo')");
  Consulta q;
  q.SetConnection(conexao);
  q.SQL << "select cadastro as c0, obs as c1, nome as c2 from produto";
  TField* data = q.AdicionarCampo("C0", TFieldType::ftDateTime);
  q.AdicionarCampo("C1", TFieldType::ftMemo);
  TField* calculado = q.AdicionarCampoCalculado("c3", TFieldType::ftFloat);
  data->Name = "PRODUTO_cadastro";
  data->DisplayLabel = "Cadastro";
  q.OnCalcFields = [](TDataSet& ds) { ds.FieldByName("c3")->SetAsString("2"); };
  q.Open();
  ASSERT_EQ(q.FieldCount(), 4);
  EXPECT_EQ(q.Fields()[0].get(), data);
  EXPECT_EQ(data->DataType(), TFieldType::ftDateTime);
  EXPECT_EQ(data->AsDateTime(), QDateTime(QDate(2020, 2, 10), QTime(0, 0)));
  EXPECT_EQ(data->Name, "PRODUTO_cadastro");
  EXPECT_EQ(data->DisplayLabel, "Cadastro");
  EXPECT_EQ(q.FieldByName("c1")->DataType(), TFieldType::ftMemo);
  EXPECT_EQ(q.FieldByName("c1")->AsString(), "longo");
  EXPECT_EQ(q.FieldByName("c2")->DataType(), TFieldType::ftString);
  EXPECT_EQ(q.Fields()[3].get(), calculado);
  EXPECT_EQ(calculado->AsString(), "2");
  EXPECT_THROW(q.AdicionarCampo("c9", TFieldType::ftString), EDatabaseError);   // open
  EXPECT_THROW(q.RemoverCampos(), EDatabaseError);
  q.Close();
  q.RemoverCampos();
  EXPECT_EQ(q.FieldCount(), 0);
  // A declared field whose column the result lacks stops the opening.
  q.AdicionarCampo("c5", TFieldType::ftInteger);
  try {
    q.Open();
    ADD_FAILURE() << "abriu sem a coluna c5";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.tipo(), EDatabaseError::Tipo::CampoNaoEncontrado);
  }
  EXPECT_FALSE(q.Active());
  EXPECT_EQ(q.FieldCount(), 1);
}

TEST_F(DataSetTeste, IndicesDoCatalogoComAChavePrimariaPrimeiro) {
  conexao->ExecSQL("create index a_nome on produto (nome, sigla)");
  conexao->ExecSQL("create unique index b_sigla on produto (sigla)");
  Tabela t;
  t.SetConnection(conexao);
  t.SetTableName("produto");
  auto defs = t.IndexDefs();
  ASSERT_EQ(defs.size(), 3u);
  EXPECT_TRUE(defs[0].Primary);
  EXPECT_EQ(defs[0].Fields, "cod");
  EXPECT_EQ(defs[1].Fields, "nome;sigla");
  EXPECT_TRUE(defs[2].Unique);
}

TEST_F(DataSetTeste, NomeDeTabelaInvalidoOuInexistente) {
  for (const char* nome : {"produto; drop table produto", "\"produto\"", "naoexiste"}) {
    Tabela t;
    t.SetConnection(conexao);
    t.SetTableName(nome);
    EXPECT_THROW(t.Open(), EDatabaseError) << nome;
  }
  Tabela t;
  t.SetConnection(conexao);
  t.SetTableName("naoexiste");
  try {
    t.Open();
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.tipo(), EDatabaseError::Tipo::TabelaInexistente);
  }
  auto com = Abrir("produto.db");   // the old file suffix of dictionary names
  EXPECT_TRUE(com->Active());
}

TEST_F(DataSetTeste, TabelaSemChaveGravaPelosValoresOriginais) {
  conexao->ExecSQL("create table config (con text, val text)");
  conexao->ExecSQL("insert into config values ('a', '1'), ('a', '1'), ('b', null)");
  auto t = Abrir("config");
  ASSERT_TRUE(t->Locate("con", "b"));
  t->Edit();
  t->FieldByName("val")->SetAsString("2");
  t->Post();
  ASSERT_TRUE(t->Locate("con", "a"));
  t->Delete();   // only one of the two equal rows
  EXPECT_EQ(Ler("select string_agg(con || '=' || coalesce(val, '-'), ',' order by con) from config"), "a=1,b=2");
}

TEST_F(DataSetTeste, SinaisParaOsControles) {
  conexao->ExecSQL("insert into produto (nome) values ('a'), ('b')");
  auto t = Abrir();
  int estados = 0, registros = 0, campos = 0;
  QObject::connect(t.get(), &TDataSet::estadoMudou, [&] { ++estados; });
  QObject::connect(t.get(), &TDataSet::registroMudou, [&] { ++registros; });
  QObject::connect(t.get(), &TDataSet::campoMudou, [&](TField* f) { campos += f->FieldName() == "nome"; });
  t->Next();
  EXPECT_EQ(registros, 1);
  t->Edit();
  t->FieldByName("nome")->SetAsString("z");
  t->Post();
  EXPECT_GE(estados, 2);
  EXPECT_EQ(campos, 1);
  t->DisableControls();
  t->First();
  int antes = registros;
  t->Next();
  EXPECT_EQ(registros, antes);
  t->EnableControls();
  EXPECT_EQ(registros, antes + 1);
}

// The dates the server sends, read in its own form and in the others the
// layer accepts; a shape no rule reads gives no date and shows as sent.
TEST_F(DataSetTeste, DatasDoServidorLidasEmTodasAsFormas) {
  struct {
    const char* expressao;
    QDate data;
    const char* texto;
  } casos[] = {
      {"date '2024-02-29'", QDate(2024, 2, 29), "29/02/2024"},
      {"date '2026-12-31'", QDate(2026, 12, 31), "31/12/2026"},
      {"date '0099-01-01'", QDate(99, 1, 1), "01/01/0099"},
      {"date '10000-01-01'", QDate(), "10000-01-01"},
      {"'2024-02-30'::text::date", QDate(), ""},
  };
  for (const auto& c : casos) {
    Consulta q;
    q.SetConnection(conexao);
    q.SQL << QStringLiteral("select %1 as d").arg(QLatin1String(c.expressao));
    try {
      q.Open();
    } catch (const EDatabaseError&) {
      EXPECT_FALSE(c.data.isValid()) << c.expressao;   // the server refuses what is no date
      continue;
    }
    EXPECT_EQ(q.FieldByName("d")->AsDate(), c.data) << c.expressao;
    EXPECT_EQ(q.FieldByName("d")->AsString(), QString::fromUtf8(c.texto)) << c.expressao;
    EXPECT_EQ(q.FieldByName("d")->Value().toDate(), c.data) << c.expressao;
  }
}

// The local zone of the test, put back when it ends.
class FusoHorarioTeste {
public:
  explicit FusoHorarioTeste(const char* fuso) {
    if (const char* antes = std::getenv("TZ")) antes_ = antes;
    setenv("TZ", fuso, 1);
    tzset();
  }
  ~FusoHorarioTeste() {
    if (antes_) setenv("TZ", antes_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

private:
  std::optional<std::string> antes_;
};

// Where summer time began at midnight, that day's midnight does not exist
// on the local clock; the day, and a time of that night, are still kept.
TEST_F(DataSetTeste, DiaCujaMeiaNoiteOFusoPulaEGravadoELido) {
  if (!QFile::exists(QStringLiteral("/usr/share/zoneinfo/America/Sao_Paulo")))
    GTEST_SKIP() << "sem a tabela de fusos horários";
  FusoHorarioTeste fuso(":America/Sao_Paulo");
  const QDate dia(2018, 11, 4);
  if (QDateTime(dia, QTime(0, 0)).isValid()) GTEST_SKIP() << "o fuso não pula esta meia-noite";
  auto t = Abrir();
  t->Append();
  t->FieldByName("nome")->SetAsString("verão");
  t->FieldByName("cadastro")->SetAsDate(dia);
  t->FieldByName("alterado")->SetAsString("04/11/2018 00:30");
  t->Post();
  t->Append();
  t->FieldByName("nome")->SetAsString("meia-noite");
  t->FieldByName("alterado")->SetValue(dia);
  t->Post();
  EXPECT_EQ(Ler("select count(*) from produto where cadastro = '2018-11-04' and alterado = '2018-11-04 00:30'"),
            "1");
  EXPECT_EQ(Ler("select count(*) from produto where nome = 'meia-noite' and alterado = '2018-11-04 00:00'"), "1");
  t->Close();
  t->Open();
  ASSERT_TRUE(t->Locate("nome", "verão"));
  EXPECT_EQ(t->FieldByName("cadastro")->AsDate(), dia);
  EXPECT_EQ(t->FieldByName("cadastro")->AsString(), "04/11/2018");
  EXPECT_EQ(t->FieldByName("cadastro")->Value().toDate(), dia);
  EXPECT_EQ(t->FieldByName("alterado")->AsString(), "04/11/2018 00:30:00");
  EXPECT_EQ(t->FieldByName("alterado")->AsDate(), dia);
}

}  // namespace
