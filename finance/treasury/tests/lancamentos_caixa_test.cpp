// test-label: db
// The money movements of the desk cash register on the simulated printer:
// the fixed cash types, the desk of this computer, the supply and the
// withdrawals with their limits and vouchers, and the cancel of the last
// coupon with and without a receivable, each one transaction that a
// refusing printer leaves unwritten.
#include <gtest/gtest.h>

#include "business/sql_meu.h"
#include "business/tipos_caixa.h"
#include "finance/treasury/caixa/cancelar_cupom.h"
#include "finance/treasury/caixa/impressora_caixa.h"
#include "finance/treasury/caixa/lancamentos_caixa.h"
#include "finance/treasury/tests/caixa_roteiro_teste.h"
#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

Decimal ValorLancCaixa(const char* texto) { return *Decimal::Ler(QString::fromLatin1(texto)); }

const QDate kDiaLancCaixa(2026, 6, 10);

class LancamentosCaixaTeste : public CaixaRoteiroTeste<BancoTeste> {
protected:
  LancamentosCaixaTeste() : CaixaRoteiroTeste(QDateTime(kDiaLancCaixa, QTime(9, 0))) {}
  void SetUp() override {
    CaixaRoteiroTeste::SetUp();
    if (HasFatalFailure()) return;
    CriarTiposCaixaFixos();
    Exec("insert into caixa (cod, nomcom, saldin, salche, cup, porcup, ativo) values "
         "(1, 'OUTRO', 500, 0, 1, 'COM2', 1), (2, 'CAIXA01', 100, 40, 1, 'COM1', 1)");
  }
  void Exec(const QString& sql, const QVariantList& valores = {}) { conexao->ExecSQL(sql, valores); }
  QString Um(const QString& sql) {
    const ResultadoPg r = ExecutarMeu(sql);
    return r.Linhas() ? TextoEm(r, 0, 0) : QStringLiteral("<nenhuma>");
  }
  // Balances and entries of desk 2 as one line.
  QString Caixa2() {
    return Um("select saldin::numeric(12,2) || '/' || salche::numeric(12,2) || ' ' || coalesce((select string_agg("
              "codtipcai || '=' || val::numeric(12,2) || '@' || coalesce(codcon, 0), ' ' order by cod) from lancai "
              "where codcai = 2 and dat = '2026-06-10'), '') from caixa where cod = 2");
  }
};

TEST_F(LancamentosCaixaTeste, TiposFixosCriadosUmaVezEReativados) {
  EXPECT_EQ(Um("select string_agg(cod || ' ' || trim(tipcai), '; ' order by cod) from tipcai"),
            "1 Suprimento; 2 Rcto Dinheiro; 3 Rcto Cheque; 21 Retirada de Dinheiro; 22 Retirada de Cheque; "
            "41 Rcto Cartão; 42 Gerou Parcelas; 43 Excluiu Cupom");
  Exec("update tipcai set ativo = 0, tipcai = 'Meu nome' where cod = 43");
  EXPECT_EQ(CriarTiposCaixaFixos(), 1);
  EXPECT_EQ(Um("select ativo || ' ' || trim(tipcai) from tipcai where cod = 43"), "1 Meu nome");
  EXPECT_EQ(CriarTiposCaixaFixos(), 0);
}

TEST_F(LancamentosCaixaTeste, CaixaDesteComputador) {
  Exec("insert into caixa (cod, nomcom, ativo) values (3, 'PARADO', 0)");
  const auto c = LerCaixaComputador("CAIXA01");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Cod, 2);
  EXPECT_EQ(c->SalDin, Decimal(100));
  EXPECT_EQ(c->SalChe, Decimal(40));
  EXPECT_EQ(c->PorCup, "COM1");
  EXPECT_FALSE(LerCaixaComputador("PARADO"));
  EXPECT_FALSE(LerCaixaComputador("NENHUM"));
}

TEST_F(LancamentosCaixaTeste, SuprimentoPostaImprimeEAbreGaveta) {
  ImpressoraCaixa imp("COM1");
  EXPECT_TRUE(EfetuarSuprimento(imp, 2, kDiaLancCaixa, ValorLancCaixa("12,34")));
  EXPECT_EQ(Caixa2(), "112.34/40.00 1=12.34@0");
  EXPECT_EQ(DiarioRoteiro("COM1"), "=== SUPRIMENTO 12,34 ===\n=== GAVETA ABERTA ===\n");
  EXPECT_EQ(Um("select count(*) from caixa where cod = 1 and saldin = 500"), "1");
}

TEST_F(LancamentosCaixaTeste, SuprimentoRecusadoPelaImpressoraNaoGravaNemAbreGaveta) {
  ImpressoraRoteiro::recusas = {{"25", 1}};
  DialogosRoteiro d;
  // Both told once the supply was rolled back.
  bool dentro = false;
  const auto transacao = [&] { dentro = dentro || conexao->InTransaction(); };
  d.EsperarMensagem("Verifique a Impressora", 1, transacao).EsperarMensagem("Pagamento não efetuado", 1, transacao);
  ImpressoraCaixa imp("COM1");
  EXPECT_FALSE(EfetuarSuprimento(imp, 2, kDiaLancCaixa, ValorLancCaixa("50")));
  EXPECT_FALSE(dentro);
  EXPECT_EQ(Caixa2(), "100.00/40.00");
  EXPECT_FALSE(DiarioRoteiro("COM1").contains("GAVETA"));
  EXPECT_FALSE(conexao->InTransaction());
  EXPECT_EQ(d.Pendentes(), 0u);
}

TEST_F(LancamentosCaixaTeste, RetiradasAteOSaldo) {
  const struct {
    bool cheque;
    const char* valor;
    bool aceita;
    const char* depois;
  } casos[] = {
      {false, "100,01", false, "100.00/40.00"},
      {false, "0", false, "100.00/40.00"},
      {true, "40,01", false, "100.00/40.00"},
      {true, "-1", false, "100.00/40.00"},
      {false, "100", true, "0.00/40.00 21=100.00@0"},
      {true, "40", true, "0.00/0.00 21=100.00@0 22=40.00@0"},
  };
  ImpressoraCaixa imp("COM1");
  for (const auto& c : casos) {
    DialogosRoteiro d;
    if (!c.aceita) d.EsperarMensagem("Não pode retirar", 1);
    EXPECT_EQ(EfetuarRetirada(imp, c.cheque, 2, kDiaLancCaixa, ValorLancCaixa(c.valor)), c.aceita) << c.valor;
    EXPECT_EQ(Caixa2(), c.depois) << c.valor;
    EXPECT_EQ(d.Pendentes(), 0u) << c.valor;
  }
  EXPECT_EQ(DiarioRoteiro("COM1"),
            "=== SANGRIA 100,00 ===\n=== GAVETA ABERTA ===\n=== SANGRIA 40,00 ===\n=== GAVETA ABERTA ===\n");
}

// A coupon printed on the simulated device and its row, as a sale leaves
// them.
class CancelarCupomTeste : public LancamentosCaixaTeste {
protected:
  void SetUp() override {
    LancamentosCaixaTeste::SetUp();
    if (HasFatalFailure()) return;
    imp = std::make_unique<ImpressoraCaixa>("COM1");
    imp->NumSerImp = "SERIE1";
    ASSERT_EQ(imp->Dispositivo().AbrirCupom(""), 1);
    Exec("insert into pedsai (cod, codcli, valbru, bai) values (7, 1, 90, 1)");
  }
  void Cupom(long long codConRec) {
    Exec("insert into cupom (codimp, numserimp, codpedsai, dat, exc, codconrec) values "
         "(1, 'OUTRA', 7, '2026-06-10', 0, 0), (4, 'SERIE1', 8, '2026-06-09', 0, 0), (5, 'SERIE1', 7, '2026-06-10', 0, $1)",
         {codConRec});
  }
  std::unique_ptr<ImpressoraCaixa> imp;
};

TEST_F(CancelarCupomTeste, SemContaAReceberEstornaOEstoque) {
  Cupom(0);
  EXPECT_TRUE(CancelarUltimoCupom(*imp, VarianteCaixa::Caixa, 2, kDiaLancCaixa));
  EXPECT_EQ(Um("select bai from pedsai where cod = 7"), "0");
  EXPECT_EQ(Um("select string_agg(codimp || ':' || exc, ' ' order by cod) from cupom"), "1:0 4:0 5:1");
  EXPECT_EQ(Caixa2(), "100.00/40.00 43=0.00@0");
  EXPECT_TRUE(DiarioRoteiro("COM1").contains("CANCELADO"));
}

TEST_F(CancelarCupomTeste, ComContaAReceberEstornaBaixasSaldosEApagaAConta) {
  Exec("insert into receber (cod, codcli, codped) values (30, 1, 7)");
  Exec("insert into parrec (cod, codrec, numpar, datven, vlrpag, pag, datpag, codforpag) values "
       "(301, 30, '1', '2026-06-10', 50, 1, '2026-06-10', 2), (302, 30, '2', '2026-06-10', 30, 1, '2026-06-10', 2), "
       "(303, 30, '3', '2026-07-10', 10, 0, null, null)");
  Exec("insert into lancai (codcai, codtipcai, dat, val, codcon) values "
       "(2, 2, '2026-06-10', 50, 301), (2, 3, '2026-06-10', 30, 302), (2, 42, '2026-06-10', 10, 303)");
  Cupom(30);
  EXPECT_TRUE(CancelarUltimoCupom(*imp, VarianteCaixa::Caixa, 2, kDiaLancCaixa));
  EXPECT_EQ(Um("select count(*) from receber where cod = 30"), "0");
  EXPECT_EQ(Um("select count(*) from parrec where codrec = 30"), "0");
  EXPECT_EQ(Um("select bai from pedsai where cod = 7"), "0");
  EXPECT_EQ(Caixa2(), "50.00/10.00 43=0.00@0");
}

TEST_F(CancelarCupomTeste, ImpressoraQueNaoCancelaNaoMudaNada) {
  Exec("insert into receber (cod, codcli, codped) values (30, 1, 7)");
  Exec("insert into parrec (cod, codrec, numpar, datven, vlrpag, pag, datpag, codforpag) values "
       "(301, 30, '1', '2026-06-10', 50, 1, '2026-06-10', 2)");
  Exec("insert into lancai (codcai, codtipcai, dat, val, codcon) values (2, 2, '2026-06-10', 50, 301)");
  Cupom(30);
  ImpressoraRoteiro::recusas = {{"14", 1}};
  DialogosRoteiro d;
  // Told once the reversal was rolled back, never with its rows locked.
  bool dentro = true;
  d.EsperarMensagem("Não foi possível cancelar cupom", 1, [&] { dentro = conexao->InTransaction(); });
  EXPECT_FALSE(CancelarUltimoCupom(*imp, VarianteCaixa::Caixa, 2, kDiaLancCaixa));
  EXPECT_FALSE(dentro);
  EXPECT_EQ(Um("select count(*) || ' ' || sum(pag) from parrec where codrec = 30"), "1 1");
  EXPECT_EQ(Um("select bai from pedsai where cod = 7"), "1");
  EXPECT_EQ(Um("select string_agg(exc::text, ' ' order by cod) from cupom"), "0 0 0");
  EXPECT_EQ(Caixa2(), "100.00/40.00 2=50.00@301");
  EXPECT_FALSE(conexao->InTransaction());
  EXPECT_EQ(d.Pendentes(), 0u);
}

TEST_F(CancelarCupomTeste, UltimoCupomJaCanceladoNaoEDesfeitoDuasVezes) {
  Cupom(0);
  Exec("update cupom set exc = 1 where codimp = 5");
  DialogosRoteiro d;
  d.EsperarMensagem("Não há cupom a cancelar", 1);
  EXPECT_FALSE(CancelarUltimoCupom(*imp, VarianteCaixa::Caixa, 2, kDiaLancCaixa));
  EXPECT_EQ(Um("select bai from pedsai where cod = 7"), "1");
  EXPECT_EQ(Caixa2(), "100.00/40.00");
  EXPECT_EQ(d.Pendentes(), 0u);
}

}  // namespace
