// test-label: db
// Transactions: one left open is committed and logged before a new one
// starts; the guard never leaves one open.
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/geral/banco.h"
#include "foundation/geral/tests/banco_geral.h"
#include "foundation/geral/transacao.h"
#include "foundation/geral/transacao_gravacao.h"
#include "foundation/db/dataset.h"
#include "foundation/ini/ini.h"
#include "foundation/ini/perfil.h"

namespace {

class TransacaoTeste : public BancoGeral {
protected:
  // What other workstations see: committed rows only.
  int ConfigVisto() {
    auto outra = OutraConexao();
    Consulta q;
    q.SetConnection(outra.get());
    q.SQL << "select count(*) as n from config";
    q.Open();
    return q.FieldByName("n")->AsInteger();
  }
  QStringList Entradas() { return TPerfil("\\ini\\logvendas.ini").ReadSectionValues("InTransactionStart"); }
};

TEST_F(TransacaoTeste, TransacaoEsquecidaEConfirmadaERegistrada) {
  FixarAgora(QDateTime(QDate(2024, 3, 5), QTime(9, 8, 7)));
  IniciarTransacao();
  conexao->ExecSQL("insert into config values ('a', '1')");
  // The operation forgot its commit; the next one starts.
  IniciarTransacao();
  EXPECT_TRUE(conexao->InTransaction());
  EXPECT_EQ(ConfigVisto(), 1);
  EXPECT_EQ(Entradas(), QStringList({"05/03/2024_09:08:07=Database commit  - Usu: Maria"}));
  conexao->Rollback();
}

TEST_F(TransacaoTeste, SemTransacaoAbertaNadaERegistrado) {
  IniciarTransacao();
  EXPECT_TRUE(conexao->InTransaction());
  conexao->Rollback();
  EXPECT_TRUE(Entradas().isEmpty());
}

TEST_F(TransacaoTeste, SegundoCommitNoMesmoSegundoSubstituiAChave) {
  FixarAgora(QDateTime(QDate(2024, 3, 5), QTime(9, 8, 7)));
  IniciarTransacao();
  IniciarTransacao();
  Pg.gUsuario = "João";
  IniciarTransacao();
  conexao->Rollback();
  EXPECT_EQ(Entradas(), QStringList({"05/03/2024_09:08:07=Database commit  - Usu: João"}));
}

TEST_F(TransacaoTeste, GuardaConfirmadaGrava) {
  {
    TransacaoGuarda t;
    conexao->ExecSQL("insert into config values ('a', '1')");
    conexao->ExecSQL("insert into config values ('b', '2')");
    t.Confirmar();
    EXPECT_TRUE(t.Confirmada());
    EXPECT_FALSE(conexao->InTransaction());
  }
  EXPECT_EQ(ConfigVisto(), 2);
}

TEST_F(TransacaoTeste, GuardaNaoConfirmadaDesfazTudo) {
  try {
    TransacaoGuarda t;
    conexao->ExecSQL("insert into config values ('a', '1')");
    throw std::runtime_error("falhou no meio");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(conexao->InTransaction());
  EXPECT_EQ(Contar("select count(*) from config"), 0);
  EXPECT_TRUE(Entradas().isEmpty());
}

TEST_F(TransacaoTeste, GuardaComandoRecusadoNaoGravaNada) {
  conexao->ExecSQL("alter table config add constraint chave unique (con)");
  TransacaoGuarda t;
  conexao->ExecSQL("insert into config values ('a', '1')");
  EXPECT_THROW(conexao->ExecSQL("insert into config values ('a', '2')"), EDatabaseError);
  EXPECT_THROW(t.Confirmar(), EDatabaseError);   // the server answers the commit with a rollback
  EXPECT_FALSE(t.Confirmada());
  EXPECT_FALSE(conexao->InTransaction());
  EXPECT_EQ(ConfigVisto(), 0);
}

TEST_F(TransacaoTeste, PontoSalvamentoDesfazSoOPassoQueFalhouEATransacaoSegue) {
  conexao->ExecSQL("alter table config add constraint chave unique (con)");
  TransacaoGuarda t;
  conexao->ExecSQL("insert into config values ('a', '1')");
  {
    PontoSalvamento passo;
    conexao->ExecSQL("insert into config values ('b', '1')");
    EXPECT_THROW(conexao->ExecSQL("insert into config values ('a', '2')"), EDatabaseError);
  }
  {
    PontoSalvamento passo;
    conexao->ExecSQL("insert into config values ('c', '1')");
    passo.Confirmar();
  }
  conexao->ExecSQL("insert into config values ('d', '1')");   // the transaction is still usable
  t.Confirmar();
  EXPECT_EQ(Texto("select string_agg(con, ',' order by con) from config"), "a,c,d");
}

TEST_F(TransacaoTeste, PontoSalvamentoSemTransacaoNaoEnviaNada) {
  const long long antes = conexao->ComandosEnviados();
  {
    PontoSalvamento passo;
    passo.Confirmar();
  }
  { PontoSalvamento passo; }
  EXPECT_EQ(conexao->ComandosEnviados(), antes);
  EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(TransacaoTeste, ProcedimentoSemTransacaoAbertaTemAPropria) {
  {
    TransacaoProcedimento p;
    EXPECT_TRUE(p.Propria());
    conexao->ExecSQL("insert into config values ('a', '1')");
    p.Confirmar();
  }
  EXPECT_FALSE(conexao->InTransaction());
  EXPECT_EQ(ConfigVisto(), 1);
  {
    TransacaoProcedimento p;
    conexao->ExecSQL("insert into config values ('b', '1')");
  }
  EXPECT_FALSE(conexao->InTransaction());
  EXPECT_EQ(ConfigVisto(), 1);
}

TEST_F(TransacaoTeste, ProcedimentoDentroDaTransacaoDoChamadorNuncaConfirma) {
  TransacaoGuarda chamador;
  conexao->ExecSQL("insert into config values ('chamador', '1')");
  {
    TransacaoProcedimento p;
    EXPECT_FALSE(p.Propria());
    conexao->ExecSQL("insert into config values ('confirmado', '1')");
    p.Confirmar();
  }
  {
    TransacaoProcedimento p;   // fails: its own work goes, the caller's stays
    conexao->ExecSQL("insert into config values ('desfeito', '1')");
  }
  EXPECT_TRUE(conexao->InTransaction());
  EXPECT_EQ(ConfigVisto(), 0);   // nothing committed behind the caller's back
  EXPECT_EQ(Texto("select string_agg(con, ',' order by con) from config"), "chamador,confirmado");
  chamador.Confirmar();
  EXPECT_EQ(ConfigVisto(), 2);
}

}  // namespace

// A register whose post writes another row too: when the record's own write
// fails, the transaction is gone before the error reaches anyone, so no box
// waits on it and nothing of the post is kept; the corrected post then
// keeps both rows, as another workstation sees.
TEST_F(TransacaoTeste, GravacaoDoRegistroQueFalhaDesfazAntesDoErro) {
  conexao->ExecSQL("create table gravada (cod integer primary key, nome text)");
  conexao->ExecSQL("create table anexa (cod integer)");
  conexao->ExecSQL("insert into gravada values (1, 'existente')");
  Tabela t;
  t.SetConnection(conexao);
  t.SetTableName("gravada");
  t.Open();
  GravarEmTransacao(t, {{}, [&](TDataSet& d) {
                          conexao->ExecSQL("insert into anexa values ($1)", {d.FieldByName("cod")->AsInteger()});
                        }});
  auto outra = OutraConexao();
  const auto linhas = [&] {
    Consulta q;
    q.SetConnection(outra.get());
    q.SQL << "select (select count(*) from gravada) || '+' || (select count(*) from anexa) as n";
    q.Open();
    return q.FieldByName("n")->AsString();
  };
  t.Append();
  t.FieldByName("cod")->SetAsInteger(1);
  t.FieldByName("nome")->SetAsString("repetida");
  EXPECT_ANY_THROW(t.Post());
  EXPECT_FALSE(conexao->InTransaction());
  EXPECT_EQ(linhas(), "1+0");
  t.FieldByName("cod")->SetAsInteger(2);
  t.Post();
  EXPECT_FALSE(conexao->InTransaction());
  EXPECT_EQ(linhas(), "2+1");
}
