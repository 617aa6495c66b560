// test-label: db
// The register's instalment operations without their widgets: programmed
// debits, the settlement with a supplier's advance, the due-day and value
// changes from the current instalment on, and the purchase loaded into a
// payable (stock and payable together, or neither).
#include <gtest/gtest.h>

#include "business/gbd.h"
#include "finance/payables/operacoes_parcela_pagar.h"
#include "finance/payables/tests/banco_contas_pagar.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

using namespace ContasPagar;

class OperacoesParcelaPagar : public BancoContasPagar {
protected:
  QString Parcelas(int conta) {
    return Texto(QString("select string_agg(cod || ':' || trim(numpar) || ':' || to_char(datven, 'DD/MM/YYYY') || ':' || "
                         "vlrpag::numeric(14, 2) || ':' || coalesce(pag, 0) || ':' || coalesce(codforpag, 0), ' ' "
                         "order by cod) from parpag where codpag = %1")
                     .arg(conta));
  }
  DialogosRoteiro dialogos;
};

// Payable 40: instalments before and after the current one (402), a paid
// one and one settled with an advance, over three Februaries.
class DiaEValorPagar : public OperacoesParcelaPagar {
protected:
  void SetUp() override {
    OperacoesParcelaPagar::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into pagar (cod, codfor, datemi, datlan, codcat, tipcodmov) values (40, 1, '2026-01-01', '2026-01-01', 1, 0);"
             "insert into parpag (cod, codpag, numpar, datven, vlrpag, vlrdif, pag) values "
             "(401, 40, '1', '2026-01-10', 10, 0, 0), (402, 40, '2', '2026-02-10', 10, 0, 0),"
             "(403, 40, '3', '2028-02-10', 10, 0, 0), (404, 40, '4', '2100-02-10', 10, 0, 0),"
             "(405, 40, '5', '2026-03-10', 10, 0, 1), (406, 40, '6', '2026-04-10', 10, 0, 2);"
             "insert into movplaco (codmov, tipmov, codplacon, val) values (40, 2, 2, 60)");
  }
  QString Vencimentos() {
    return Texto("select string_agg(to_char(datven, 'DD/MM/YYYY'), ' ' order by cod) from parpag where codpag = 40");
  }
  QString Valores() {
    return Texto("select string_agg(vlrpag::numeric(14, 2)::text, ' ' order by cod) from parpag where codpag = 40");
  }
  QString Rateio() { return Texto("select val::numeric(14, 2)::text from movplaco where codmov = 40 and tipmov = 2"); }
};

TEST_F(DiaEValorPagar, DiaTrintaEmFevereiroSegueOCalendario) {
  EXPECT_TRUE(AlterarDiaVencimento(402, "30"));
  EXPECT_EQ(Vencimentos(), "10/01/2026 28/02/2026 29/02/2028 28/02/2100 10/03/2026 30/04/2026");
  EXPECT_EQ(Rateio(), "60.00");   // no rescale for dates
}

TEST_F(DiaEValorPagar, DiasRecusados) {
  const struct {
    const char* dia;
    const char* mensagem;
  } casos[] = {{"31", "Para ter melhor performace em conferências: preferivel dias de 01 a 30"},
               {"0", "Não existem meses com mais de 31 dias"},
               {"32", "Não existem meses com mais de 31 dias"},
               {"x", "Não existem meses com mais de 31 dias"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dia);
    dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
    EXPECT_FALSE(AlterarDiaVencimento(402, c.dia));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  EXPECT_EQ(Vencimentos(), "10/01/2026 10/02/2026 10/02/2028 10/02/2100 10/03/2026 10/04/2026");
}

TEST_F(DiaEValorPagar, ValorDaAtualEmDianteERateioUmaVez) {
  EXPECT_TRUE(AlterarValorParcelas(403, "25,50"));
  // 401 and 402 come before; 405 is paid and 406 settled with an advance.
  EXPECT_EQ(Valores(), "10.00 10.00 25.50 25.50 10.00 10.00");
  EXPECT_EQ(Rateio(), "91.00");
  EXPECT_TRUE(AlterarValorParcelas(406, "99"));   // the last: settled, nothing to change
  EXPECT_EQ(Valores(), "10.00 10.00 25.50 25.50 10.00 10.00");
}

TEST_F(DiaEValorPagar, FalhaNaTerceiraLinhaDesfazTudo) {
  Executar("create function falha_parpag() returns trigger language plpgsql as $$ begin "
           "if new.cod = 404 then raise exception 'linha recusada'; end if; return new; end $$");
  Executar("create trigger falha_parpag before update on parpag for each row execute function falha_parpag()");
  dialogos.EsperarMensagem("linha recusada", 1);
  EXPECT_FALSE(AlterarDiaVencimento(402, "15"));
  dialogos.EsperarMensagem("linha recusada", 1);
  EXPECT_FALSE(AlterarValorParcelas(402, "7"));
  EXPECT_EQ(Vencimentos(), "10/01/2026 10/02/2026 10/02/2028 10/02/2100 10/03/2026 10/04/2026");
  EXPECT_EQ(Valores(), "10.00 10.00 10.00 10.00 10.00 10.00");
  EXPECT_EQ(Rateio(), "60.00");
}

TEST_F(OperacoesParcelaPagar, DebitoProgramadoEDesprogramado) {
  Preparar("insert into cc (cod, cc) values (4, 'Banco')");
  EXPECT_TRUE(ProgramarDebito(201, 4));
  EXPECT_EQ(Texto("select string_agg(codparpag || ':' || codcc, ' ') from parpagcc"), "201:4");
  EXPECT_EQ(Contar("select codforpag from parpag where cod = 201"), 3);
  EXPECT_TRUE(DesprogramarDebito(201));
  EXPECT_EQ(Contar("select count(*) from parpagcc"), 0);
  EXPECT_EQ(Contar("select codforpag from parpag where cod = 201"), 0);
  // A row left behind is not written twice.
  Preparar("insert into parpagcc (codparpag, codcc) values (201, 4)");
  EXPECT_TRUE(ProgramarDebito(201, 4));
  EXPECT_EQ(Contar("select count(*) from parpagcc"), 1);
}

TEST_F(OperacoesParcelaPagar, RecusasDoDebitoProgramado) {
  const struct {
    const char* nome;
    const char* estado;   // the instalment 201 before
    bool programar;
    const char* mensagem;
  } casos[] = {
      {"programar paga", "update parpag set pag = 1 where cod = 201", true, "Parcela já esta paga"},
      {"programar com forma", "update parpag set codforpag = 2 where cod = 201", true, "Parcela já esta programada"},
      {"desprogramar paga", "update parpag set pag = 2, codforpag = 3 where cod = 201", false, "Parcela já esta paga"},
      {"desprogramar sem programação", "update parpag set codforpag = 2 where cod = 201", false, "Programação não existe"},
      {"desprogramar sem linha", "update parpag set codforpag = 3 where cod = 201", false, "Reindexe e tente novamente"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Executar("update parpag set pag = 0, codforpag = 0 where cod = 201");
    Executar(c.estado);
    const QString antes = Parcelas(20);
    dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
    EXPECT_FALSE(c.programar ? ProgramarDebito(201, 4) : DesprogramarDebito(201));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Parcelas(20), antes);
    EXPECT_EQ(Contar("select count(*) from parpagcc"), 0);
  }
}

// Supplier 1's advance: instalment 301 of payable 30 with its balance.
class AdiantamentoPagar : public OperacoesParcelaPagar {
protected:
  void SetUp() override {
    OperacoesParcelaPagar::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into pagar (cod, codfor, datemi, codcat, tipcodmov) values (30, 1, '2026-05-01', 1, 0);"
             "insert into parpag (cod, codpag, numpar, datven, vlrpag, vlrdif, pag, codforpag) values "
             "(301, 30, 'AD', '2026-05-01', 500, 0, 1, 2);"
             "update parpag set numpar = '5' where cod = 201");
  }
};

TEST_F(AdiantamentoPagar, SaldoIgualQuitaEApagaOSaldo) {
  Preparar("insert into saladipag (codparpag, sal) values (301, 100)");
  EXPECT_TRUE(AbaterComAdiantamento(201, 301));
  EXPECT_EQ(Parcelas(20), "201:5:01/07/2026:100.00:2:7 202:2:01/05/2026:50.00:0:0");
  EXPECT_EQ(Texto("select to_char(datpag, 'DD/MM/YYYY') || ':' || codparpagadi || ':' || vlrdif::numeric(14, 2) "
                  "from parpag where cod = 201"),
            "10/06/2026:301:0.00");
  EXPECT_EQ(Contar("select count(*) from saladipag"), 0);
}

TEST_F(AdiantamentoPagar, SaldoMenorDivideEmAEB) {
  Preparar("insert into saladipag (codparpag, sal) values (301, 30.25)");
  EXPECT_TRUE(AbaterComAdiantamento(201, 301));
  EXPECT_EQ(Parcelas(20), "201:5a:01/07/2026:30.25:2:7 202:2:01/05/2026:50.00:0:0 1001:5b:01/07/2026:69.75:0:0");
  EXPECT_EQ(Contar("select count(*) from saladipag"), 0);
}

TEST_F(AdiantamentoPagar, SaldoMaiorSoBaixa) {
  Preparar("insert into saladipag (codparpag, sal) values (301, 150)");
  EXPECT_TRUE(AbaterComAdiantamento(201, 301));
  EXPECT_EQ(Texto("select sal::numeric(14, 2)::text from saladipag"), "50.00");
}

TEST_F(AdiantamentoPagar, SemSaldoOuJaPagaNadaMuda) {
  const QString antes = Parcelas(20);
  EXPECT_FALSE(AbaterComAdiantamento(201, 301));   // the balance row is gone: silent
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Parcelas(20), antes);
  Preparar("insert into saladipag (codparpag, sal) values (301, 100); update parpag set pag = 1 where cod = 201");
  const QString paga = Parcelas(20);
  dialogos.EsperarMensagem("Conta já paga", 1);
  EXPECT_FALSE(AbaterComAdiantamento(201, 301));
  EXPECT_EQ(Contar("select sal from saladipag"), 100);
  EXPECT_EQ(Parcelas(20), paga);
}

// Purchase 50 of supplier 1, not posted yet.
class CarregarCompraPagar : public OperacoesParcelaPagar {
protected:
  void SetUp() override {
    OperacoesParcelaPagar::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into pedent (cod, codfor, numnot, numped, dat, codcat, valbru, valimp, valdesadi, valdes, bai) values "
             "(50, 1, '77', '', '2026-06-02', 1, 300, 0, 0, 0, 0)");
  }
};

TEST_F(CarregarCompraPagar, PostaOEstoqueECriaAConta) {
  const int conta = CarregarCompra(50);
  ASSERT_GT(conta, 0);
  EXPECT_EQ(Contar("select bai from pedent where cod = 50"), 1);
  EXPECT_EQ(Texto(QString("select tipcodmov || ':' || codmov || ':' || trim(doc) from pagar where cod = %1").arg(conta)),
            "1:50:77");
  // The order's payable exists: its code comes back.
  EXPECT_EQ(CarregarCompra(50), conta);
  EXPECT_EQ(Contar("select count(*) from pagar where tipcodmov = 1 and codmov = 50"), 1);
}

TEST_F(CarregarCompraPagar, FalhaDaContaDeixaOPedidoSemBaixa) {
  Executar("create function falha_pagar() returns trigger language plpgsql as $$ begin "
           "raise exception 'conta recusada'; end $$");
  Executar("create trigger falha_pagar before insert on pagar for each row execute function falha_pagar()");
  dialogos.EsperarMensagem("Erro ao Gerar Conta a Pagar.Mensagem:|", 1);
  EXPECT_EQ(CarregarCompra(50), 0);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Contar("select bai from pedent where cod = 50"), 0);
  EXPECT_EQ(Contar("select count(*) from pagar where codmov = 50"), 0);
}

}  // namespace
