// test-label: db
// The cash export of a branch and its import at the head office, over a
// fixture dictionary of the tables that travel.  The head office is a second
// database cloned in the test from the same empty template.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

#include "business/intercambio_exportacao.h"
#include "business/intercambio_importa.h"
#include "business/conflito_estacoes.h"
#include "foundation/db/conexao.h"
#include "foundation/db/resultado.h"
#include "foundation/erros.h"
#include "foundation/sessao/sessao.h"
#include "business/tests/tabelas_intercambio_teste.h"
#include "testsupport/banco_teste.h"
#include "testsupport/cluster_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/outra_estacao.h"
#include "testsupport/pasta_teste.h"

namespace {
void Comandos(TConexao& c, std::initializer_list<const char*> comandos) {
  for (const char* sql : comandos) c.ExecSQL(QString::fromUtf8(sql));
}

// A trigger that makes every update of the sale items fail.
void FalharMarcaItens(TConexao& c) {
  Comandos(c, {"create function falha_marca() returns trigger language plpgsql as "
               "$$ begin raise exception 'falha injetada'; end $$",
               "create trigger falha before update on itepedsa for each row execute function falha_marca()"});
}

class Intercambio : public BancoTesteVazio {
protected:
  void SetUp() override {
    BancoTesteVazio::SetUp();
    if (HasFatalFailure()) return;
    CriarTabelasIntercambioTeste();
    Comandos(*conexao, {"insert into cidade (cod, cid, codibg) values (7, 'CURITIBA', 4106902), (8, 'LONDRINA', 4113700)",
                        "insert into cliente (cod, fan, codcid, obs, lim, datcad) values "
                        "(1, 'JOSÉ D''ÁVILA', 7, 'linha um' || chr(13) || chr(10) || 'linha dois', 1500.5, '2026-01-31')",
                        "insert into pedsai (cod, codcli, dat, valliq, conrec, bai, codcat) values "
                        "(10, 1, '2026-06-09', 99.9, 1, 1, 1), (11, 1, '2026-06-10', 10, 1, 1, 1)",
                        "insert into itepedsa (cod, codped, codmer, qua) values (100, 10, 5, 2), (101, 11, 5, 1)",
                        "insert into mercador (cod, mer) values (5, 'CAMISA')",
                        "insert into iteest (codest, codmer, estest) values (1, 5, 12)"});
    estoqueAnterior = CodEstoqueAtual;
  }
  void TearDown() override {
    CodEstoqueAtual = estoqueAnterior;
    if (matriz) {
      Conexao = conexao;
      matriz.reset();
      ClusterTeste::DoAmbiente().Remover(nomeBanco + "_m");
    }
    BancoTesteVazio::TearDown();
  }
  QString Saida() const { return pasta.Arquivo("exportar/saida.txt"); }
  void Exportar() {
    QDir().mkpath(pasta.Arquivo("exportar"));
    AtualizarEstoqueFilial(1);
    ExportarCaixaIntercambio(Saida(), 1);
  }
  // The head office: a database of the same tables, where the global
  // connection points from now on.  Its own cities have other codes.
  void AbrirMatriz() {
    ClusterTeste::DoAmbiente().Criar(nomeBanco + "_m", NomeModeloVazio);
    matriz = std::make_unique<TConexao>();
    matriz->Parametros = ParametrosTeste(nomeBanco + "_m");
    matriz->Open();
    Conexao = matriz.get();
    CriarTabelasIntercambioTeste();
    Conexao->ExecSQL("insert into cidade (cod, cid, codibg) values (30, 'LONDRINA', 4113700), (31, 'CURITIBA', 4106902)");
  }
  QString NaMatriz(const QString& sql) {
    const ResultadoPg r = ExecutarPg(*matriz, sql);
    return r.Linhas() ? r.Texto(0, 0) : QString();
  }
  QByteArray Lido(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void Gravar(const QString& arquivo, const QByteArray& bytes) {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  PastaTeste pasta;
  std::unique_ptr<TConexao> matriz;
  int estoqueAnterior = 0;
};

TEST_F(Intercambio, CashExportWritesTheFixedFileAndMarksWhatItWrote) {
  Exportar();
  const QString dourado = PastaTeste::Fontes() + "/business/tests/dados/intercambio/saida.txt";
  if (qEnvironmentVariableIntValue("ATUALIZAR_DOURADOS") == 1) Gravar(dourado, Lido(Saida()));
  EXPECT_EQ(Lido(Saida()), Lido(dourado));
  EXPECT_EQ(Texto("select string_agg(cod || '=' || exportou, ',' order by cod) from pedsai"), "10=1,11=1");
  EXPECT_EQ(Texto("select string_agg(cod || '=' || exportou, ',' order by cod) from itepedsa"), "100=1,101=1");
  EXPECT_EQ(Texto("select string_agg(codmer || '=' || estest, ',') from estoque1"), "5=12");
  // Nothing left to export: a second run appends nothing but the stock.
  const qint64 tamanho = QFile(Saida()).size();
  Exportar();
  EXPECT_FALSE(Lido(Saida()).mid(tamanho).contains("PedSai="));
}

TEST_F(Intercambio, AFailureAfterWritingLeavesNothingMarkedAndNoFile) {
  FalharMarcaItens(*conexao);
  EXPECT_THROW(Exportar(), EDatabaseError);
  EXPECT_EQ(Contar("select count(*) from pedsai where exportou = 1"), 0);
  EXPECT_FALSE(QFile::exists(Saida()));
  EXPECT_EQ(QDir(pasta.Arquivo("exportar")).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

TEST_F(Intercambio, AFailureKeepsAnEarlierFileAsItWas) {
  QDir().mkpath(pasta.Arquivo("exportar"));
  Gravar(Saida(), "agenda=cod=1\tobs=antes\t\r\n");
  FalharMarcaItens(*conexao);
  EXPECT_THROW(Exportar(), EDatabaseError);
  EXPECT_EQ(Lido(Saida()), QByteArray("agenda=cod=1\tobs=antes\t\r\n"));
}

// Sale 10 changed at another workstation while the export reads it (the
// other holds the row until the export waits to mark it): the export fails
// as a conflict between workstations, marks nothing and keeps no file;
// run again, it sends the sale as changed, once.
TEST_F(Intercambio, ASaleChangedWhileExportingFailsAsAConflictAndGoesNextTime) {
  QDir().mkpath(pasta.Arquivo("exportar"));
  AtualizarEstoqueFilial(1);
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update pedsai set valliq = 88.8 where cod = 10");
  bool conflito = false;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] {
    try {
      ExportarCaixaIntercambio(Saida(), 1);
    } catch (const std::exception& e) {
      conflito = ConflitoEntreEstacoes(e);
    }
  }));
  EXPECT_TRUE(conflito);
  EXPECT_EQ(Contar("select count(*) from pedsai where exportou = 1"), 0);
  EXPECT_FALSE(QFile::exists(Saida()));
  ExportarCaixaIntercambio(Saida(), 1);
  const QByteArray saida = Lido(Saida());
  EXPECT_EQ(saida.count("PedSai="), 2);
  EXPECT_TRUE(saida.contains("valliq=88,8\t"));
  EXPECT_EQ(Texto("select string_agg(cod || '=' || exportou, ',' order by cod) from pedsai"), "10=1,11=1");
}

TEST_F(Intercambio, HeadOfficeImportsWithItsOwnCityAndTheLineBreak) {
  Exportar();
  AbrirMatriz();
  CodEstoqueAtual = 3;
  ASSERT_TRUE(Importa(Saida()));
  EXPECT_EQ(NaMatriz("select codcid || '/' || replace(replace(obs, chr(13), '<CR>'), chr(10), '<LF>') || '/' || fan "
                     "|| '/' || lim || '/' || datcad from cliente"),
            "31/linha um<CR><LF>linha dois/JOSÉ D'ÁVILA/1500.5/2026-01-31");
  EXPECT_EQ(NaMatriz("select string_agg(cod || ':' || valliq || ':' || coalesce(exportou::text, '-'), ',' order by cod) "
                     "from pedsai"),
            "10:99.9:-,11:10:-");
  EXPECT_EQ(NaMatriz("select string_agg(codmer || '=' || estest, ',') from estoque1"), "5=12");
  EXPECT_TRUE(QFile::exists(Saida() + "_Importado0"));
  EXPECT_FALSE(QFile::exists(Saida()));
}

TEST_F(Intercambio, ReimportingChangesNothingAndADifferentColumnRewritesTheLine) {
  Exportar();
  const QByteArray arquivo = Lido(Saida());
  AbrirMatriz();
  ASSERT_TRUE(Importa(Saida()));
  Conexao->ExecSQL("update pedsai set conrec = 5 where cod = 10");
  Comandos(*matriz, {"create table alteracoes (n serial)",
                     "create function conta() returns trigger language plpgsql as "
                     "$$ begin insert into alteracoes default values; return new; end $$",
                     "create trigger conta before update or insert on pedsai for each row execute function conta()"});
  Gravar(Saida(), arquivo);
  ASSERT_TRUE(Importa(Saida()));
  // Only sale 10 differed (conrec): it is written again, the other line not.
  EXPECT_EQ(NaMatriz("select count(*) from alteracoes"), "1");
  EXPECT_EQ(NaMatriz("select string_agg(cod || ':' || conrec, ',' order by cod) from pedsai"), "10:1,11:1");
  QByteArray diferente = arquivo;
  diferente.replace("valliq=10\t", "valliq=12,5\t");
  Gravar(Saida(), diferente);
  ASSERT_TRUE(Importa(Saida()));
  EXPECT_EQ(NaMatriz("select string_agg(cod || ':' || valliq, ',' order by cod) from pedsai"), "10:99.9,11:12.5");
}

TEST_F(Intercambio, RefusedLinesAreReportedAndTheRestImports) {
  AbrirMatriz();
  QDir().mkpath(pasta.Arquivo("exportar"));
  Gravar(Saida(), "usuario=cod=9\tnom=INVASOR\t\r\n"
                  "agenda=cod=1\tobs=x\t\r\n"
                  "pedsai=cod=20\tcodcli=1\tsenha=x\t\r\n"
                  "estoque1; drop table pedsai=codmer=1\t\r\n"
                  "cliente=cod=2\tfan=O'HARA\t\r\n"
                  "pedsai=cod=21\tvalliq=3,25\tdat=01/02/2026\t\r\n");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Erro ao importar:USUARIO", 1)
      .EsperarMensagem("Erro ao importar:AGENDA", 1)
      .EsperarMensagem("Erro ao importar:PEDSAI", 1)
      .EsperarMensagem("Erro ao importar:ESTOQUE1; DROP TABLE PEDSAI", 1);
  ASSERT_TRUE(Importa(Saida()));
  EXPECT_EQ(NaMatriz("select count(*) from usuario"), "0");
  EXPECT_EQ(NaMatriz("select count(*) from agenda"), "0");
  EXPECT_EQ(NaMatriz("select string_agg(cod || ':' || valliq || ':' || dat, ',') from pedsai"), "21:3.25:2026-02-01");
  EXPECT_EQ(NaMatriz("select trim(fan) from cliente where cod = 2"), "O'HARA");
}

TEST_F(Intercambio, AQuoteAndATabInAValueAreSafe) {
  conexao->ExecSQL("update cliente set fan = 'O''HARA' || chr(9) || 'X'");
  Exportar();
  AbrirMatriz();
  ASSERT_TRUE(Importa(Saida()));
  EXPECT_EQ(NaMatriz("select trim(fan) from cliente"), "O'HARA X");
}

TEST_F(Intercambio, ElevenImportsKeepTenOlderGenerations) {
  QDir().mkpath(pasta.Arquivo("exportar"));
  for (int i = 0; i <= 11; ++i) {
    Gravar(Saida(), QByteArray("agenda=n=") + QByteArray::number(i) + "\t\r\n");
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Erro ao importar:AGENDA", 1);
    ASSERT_TRUE(Importa(Saida()));
  }
  // The first file is gone; _Importado10 holds the second.
  EXPECT_EQ(Lido(Saida() + "_Importado0"), QByteArray("agenda=n=11\t\r\n"));
  EXPECT_EQ(Lido(Saida() + "_Importado10"), QByteArray("agenda=n=1\t\r\n"));
  EXPECT_FALSE(QFile::exists(Saida() + "_Importado11"));
}

TEST_F(Intercambio, APathHoldingTabelaIsNotRenamedAndProductsGetStockRows) {
  AbrirMatriz();
  CodEstoqueAtual = 3;
  const QString arquivo = pasta.Arquivo("tabela.txt");
  Gravar(arquivo, "mercador=cod=5\tmer=CAMISA\t\r\nmercador=cod=6\tmer=CAL\xC7" "A\t\r\n");  // Windows-1252
  ASSERT_TRUE(Importa(arquivo));
  EXPECT_TRUE(QFile::exists(arquivo));
  EXPECT_EQ(NaMatriz("select string_agg(codest || '/' || codmer, ',' order by codmer) from iteest"), "3/5,3/6");
  EXPECT_EQ(NaMatriz("select trim(mer) from mercador where cod = 6"), "CALÇA");
}

TEST_F(Intercambio, AFileThatCannotBeOpenedImportsNothingSilently) {
  EXPECT_FALSE(Importa(pasta.Arquivo("nao_existe/saida.txt")));
}
}  // namespace
