// test-label: db
// The operation log: the row written, the reason asked for the operations
// listed in ConLog, the column dump of a deletion, and the purge of old rows.
#include <gtest/gtest.h>

#include "foundation/geral/banco.h"
#include "foundation/geral/tests/banco_geral.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

const QDateTime Agora(QDate(2024, 3, 15), QTime(10, 20, 30));

class LogOperacaoTeste : public BancoGeral {
protected:
  void SetUp() override {
    BancoGeral::SetUp();
    if (HasFatalFailure()) return;
    FixarAgora(Agora);
  }
  QString Obs() { return Texto("select obs from log order by cod desc limit 1"); }
  QString Ope() { return Texto("select ope from log order by cod desc limit 1"); }
  // Earlier rows with given ages in days, in key order; each row's operation
  // is its age.
  void LinhasComIdades(std::initializer_list<int> idades) {
    for (int idade : idades)
      conexao->ExecSQL("insert into log (dat, ope) values ($1, $2)",
                       {Agora.date().addDays(-idade), QString::number(idade)});
  }
  // The earlier rows left, in key order.
  QStringList Restantes() {
    Consulta q;
    q.SetConnection(conexao);
    q.SQL << "select ope from log where ope <> 'Estornar' order by cod";
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next()) r << q.FieldByName("ope")->AsString();
    return r;
  }
};

TEST_F(LogOperacaoTeste, GravaALinhaComQuemQuandoEOnde) {
  RegistrarLogOperacao("Receber", "15", "Estornar", "ValPar", "100,00", "pago em dobro");
  ASSERT_EQ(Contar("select count(*) from log"), 1);
  Consulta q;
  q.SetConnection(conexao);
  q.SQL << "select * from log";
  q.Open();
  EXPECT_EQ(q.FieldByName("dat")->AsDate(), QDate(2024, 3, 15));
  EXPECT_EQ(q.FieldByName("hor")->AsString(), "10:20:30");
  EXPECT_EQ(q.FieldByName("com")->AsString(), RetornaNomeComputador());
  EXPECT_EQ(q.FieldByName("usu")->AsString(), "7-Maria");
  EXPECT_EQ(q.FieldByName("tipmov")->AsString(), "Receber");
  EXPECT_EQ(q.FieldByName("codmov")->AsInteger(), 15);
  EXPECT_EQ(q.FieldByName("ope")->AsString(), "Estornar");
  EXPECT_EQ(q.FieldByName("camalt")->AsString(), "ValPar");
  EXPECT_EQ(q.FieldByName("conant")->AsString(), "100,00");
  EXPECT_EQ(q.FieldByName("obs")->AsString(), "pago em dobro");
  EXPECT_EQ(q.FieldByName("mot")->AsString(), "");
}

TEST_F(LogOperacaoTeste, OperacaoListadaPedeMotivoAteHaverUm) {
  conexao->ExecSQL("insert into conlog values ('Receber', 'Estornar')");
  const QString prompt = "Digite o Motivo da Operação: Estornar.";
  DialogosRoteiro dialogos;
  dialogos.EsperarValor(prompt, 1, "")          // confirmed empty
      .EsperarValor(prompt, 2)                  // cancelled
      .EsperarValor(prompt, 1, "cliente pediu");
  RegistrarLogOperacao("Receber", "15", "Estornar", "", "", "");
  ASSERT_EQ(dialogos.Pedidos().size(), 3u);
  for (const auto& p : dialogos.Pedidos()) EXPECT_EQ(p.texto, prompt);
  EXPECT_EQ(Texto("select mot from log"), "cliente pediu");
}

TEST_F(LogOperacaoTeste, ParDeConLogComparadoComACaixa) {
  conexao->ExecSQL("insert into conlog values ('receber', 'Estornar'), ('Receber', 'estornar')");
  RegistrarLogOperacao("Receber", "15", "Estornar", "", "", "");   // no prompt scripted: none may come
  EXPECT_EQ(Contar("select count(*) from log"), 1);
}

TEST_F(LogOperacaoTeste, OperacaoLongaProcuradaPelosDezPrimeirosCaracteres) {
  conexao->ExecSQL("insert into conlog values ('Receber', 'Reparcelam')");
  DialogosRoteiro dialogos;
  dialogos.EsperarValor("Digite o Motivo da Operação: Reparcelam.", 1, "acordo");
  RegistrarLogOperacao("Receber", "15", "Reparcelamento", "", "", "");
  EXPECT_EQ(Ope(), "Reparcelam");   // all that a column of 10 characters holds

  // The whole operation is written: a wider column keeps it.
  conexao->ExecSQL("alter table log alter column ope type varchar(30)");
  dialogos.EsperarValor("Digite o Motivo da Operação: Reparcelam.", 1, "acordo");
  RegistrarLogOperacao("Receber", "15", "Reparcelamento", "", "", "");
  EXPECT_EQ(Ope(), "Reparcelamento");
}

// Asked once before the transaction: every row of the pair takes that
// reason, an inner guard asks nothing, and once the guard is gone the next
// row asks again.
TEST_F(LogOperacaoTeste, MotivoAntecipadoServeAsLinhasDoPar) {
  conexao->ExecSQL("insert into conlog values ('OrdCom', 'Concluiu O')");
  DialogosRoteiro dialogos;
  {
    dialogos.EsperarValor("Digite o Motivo da Operação: Concluiu O.", 1, "fornecedor faliu");
    const MotivoLogAntecipado motivo("OrdCom", "Concluiu Ordem de Compra");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    const MotivoLogAntecipado interno("OrdCom", "Concluiu Ordem de Compra");   // no prompt scripted: none may come
    IniciarTransacao();
    RegistrarLogOperacao("OrdCom", "1", "Concluiu Ordem de Compra", "", "", "");
    RegistrarLogOperacao("OrdCom", "2", "Concluiu Ordem de Compra", "", "", "");
    conexao->Commit();
  }
  EXPECT_EQ(Texto("select string_agg(codmov || ':' || mot, ' ' order by cod) from log"), "1:fornecedor faliu 2:fornecedor faliu");
  dialogos.EsperarValor("Digite o Motivo da Operação: Concluiu O.", 1, "outro");
  RegistrarLogOperacao("OrdCom", "3", "Concluiu Ordem de Compra", "", "", "");
  EXPECT_EQ(Texto("select mot from log where codmov = '3'"), "outro");
}

TEST_F(LogOperacaoTeste, ExclusaoGuardaAsColunasDoRegistro) {
  conexao->ExecSQL("drop table if exists cliente");   // a shape of its own in place of the shipped one
  conexao->ExecSQL("create table cliente (cod integer primary key, nome varchar(20), cidade varchar(20))");
  conexao->ExecSQL("insert into cliente values (14, 'Bia', 'Recife'), (15, 'Ana', null)");
  RegistrarLogOperacao("cliente", "15", "Exclusao", "", "", "nota");
  EXPECT_EQ(Obs(), "nota   cod = 15  nome = Ana  cidade = ");
  RegistrarLogOperacao("Cliente", "14", "Exclusao", "", "", "");
  EXPECT_EQ(Obs(), "   cod = 14  nome = Bia  cidade = Recife");
}

TEST_F(LogOperacaoTeste, SoExclusaoSemAcentoGuardaAsColunas) {
  conexao->ExecSQL("drop table if exists cliente");   // a shape of its own in place of the shipped one
  conexao->ExecSQL("create table cliente (cod integer primary key, nome varchar(20))");
  conexao->ExecSQL("insert into cliente values (15, 'Ana')");
  RegistrarLogOperacao("cliente", "15", "Exclusão", "", "", "nota");
  EXPECT_EQ(Obs(), "nota");
  RegistrarLogOperacao("cliente", "15", "exclusao", "", "", "nota");
  EXPECT_EQ(Obs(), "nota");
  RegistrarLogOperacao("cliente", "99", "Exclusao", "", "", "nota");   // no such record
  EXPECT_EQ(Obs(), "nota");
}

TEST_F(LogOperacaoTeste, ExpurgoGuardaSetecentosDias) {
  LinhasComIdades({701, 700, 699});
  RegistrarLogOperacao("Receber", "1", "Estornar", "", "", "");
  EXPECT_EQ(Restantes(), QStringList({"700", "699"}));
}

TEST_F(LogOperacaoTeste, ExpurgoParaNaPrimeiraLinhaRecente) {
  LinhasComIdades({900, 800, 10, 750, 701});
  RegistrarLogOperacao("Receber", "1", "Estornar", "", "", "");
  EXPECT_EQ(Restantes(), QStringList({"10", "750", "701"}));
  EXPECT_EQ(Contar("select count(*) from log"), 4);
}

TEST_F(LogOperacaoTeste, ExpurgoTrataLinhaSemDataComoAntiga) {
  conexao->ExecSQL("insert into log (ope) values ('semdata')");
  LinhasComIdades({5});
  RegistrarLogOperacao("Receber", "1", "Estornar", "", "", "");
  EXPECT_EQ(Restantes(), QStringList({"5"}));
}

TEST_F(LogOperacaoTeste, DentroDaTransacaoDoChamadorSaiComEla) {
  LinhasComIdades({800});
  IniciarTransacao();
  RegistrarLogOperacao("Receber", "1", "Estornar", "", "", "");
  EXPECT_EQ(Contar("select count(*) from log"), 1);   // seen inside the transaction
  conexao->Rollback();
  EXPECT_EQ(Restantes(), QStringList({"800"}));       // neither the row nor the purge stayed
  EXPECT_EQ(Contar("select count(*) from log"), 1);
}

}  // namespace
