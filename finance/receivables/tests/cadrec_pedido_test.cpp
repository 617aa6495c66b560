// test-label: db
// The customer order's receivable undone from "Comercial > Pedido" through
// the real receivables register: "Estornar Financeiro" and "ReCriar
// Parcelas" reverse the receipts, delete the receivable and give the order
// back; a receivable not received, or a user without the right, keeps
// everything.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>

#include "business/contas_receber.h"
#include "business/recebimento.h"
#include "finance/receivables/registro.h"
#include "sales/documents/cadped.h"
#include "sales/documents/tests/form_pedido_teste.h"

namespace {

class FinanceiroPedido : public FormPedido {
protected:
  void SetUp() override {
    FormPedido::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosReceber();
    for (const char* chave : {"CadPed.EstPed", "CadRec", "CadRec.Est", "CadRec.Exc", "CadRec.Pag"}) MudarDireito(chave, 1);
    // An order of 100.00 in two instalments and its receivable; a sale's
    // plan of the same code stays apart.
    ExecutarVariosPedido(*conexao,
        "update ped set valbru = 100 where cod = 4;"
        "insert into parped (codped, tip, dat, val) values (4, 'P', '2026-04-02', 50), (4, 'P', '2026-05-02', 50), "
        "(4, 'V', '2026-04-02', 80)");
    QString codigos;
    ASSERT_TRUE(GerarContaReceber("4", "ped", codigos)) << UltimaMensagemErro;
    ASSERT_EQ(Contar("select conrec from ped where cod = 4"), 1);
  }
  void ReceberParcelas() {
    const QString parcelas = Texto("select string_agg(cod::text, '|' order by cod) from parrec");
    ASSERT_NE(BaixarContasReceber(parcelas, Decimal(100), 2, Decimal(), "02/03/2026", "0", "", Decimal(), false, nullptr, 0),
              -1);
    ASSERT_EQ(Contar("select count(*) from parrec where pag = 1"), 2);
  }
  void EsperarIntacto() {
    EXPECT_EQ(Contar("select count(*) from receber"), 1);
    EXPECT_EQ(Contar("select conrec from ped where cod = 4"), 1);
    EXPECT_NE(Contar("select coalesce(codpedrec, 0) from ped where cod = 4"), 0);
    EXPECT_FALSE(conexao->InTransaction());
  }
};

TEST_F(FinanceiroPedido, EstornarFinanceiroDesfazRecebimentoEContaDoPedido) {
  ReceberParcelas();
  AbrirPeloMenu([&](tcadPed& f) {
    ASSERT_TRUE(f.EstornarFinanceiro1->isVisible());
    dialogos.EsperarMensagem("Deseja estornar o financeiro?", 1);
    dialogos.EsperarMensagem("O financeiro do pedido foi estornado com sucesso.", 1);
    f.EstornarFinanceiro1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Contar("select count(*) from receber"), 0);
    EXPECT_EQ(Contar("select count(*) from parrec"), 0);
    EXPECT_EQ(Texto("select conrec || '/' || codpedrec from ped where cod = 4"), "0/0");
    EXPECT_EQ(Contar("select count(*) from parped where codped = 4"), 3);
    EXPECT_FALSE(conexao->InTransaction());
  });
}

TEST_F(FinanceiroPedido, RecriarParcelasEstornaAntesDeApagarOPlano) {
  ReceberParcelas();
  AbrirPeloMenu([&](tcadPed& f) {
    dialogos.EsperarMensagem("Deseja estornar o financeiro e Recriar Parcelas Novamente?", 1);
    f.bReCriPar->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Contar("select count(*) from receber"), 0);
    EXPECT_EQ(Texto("select string_agg(tip, '') from parped where codped = 4"), "V");
    EXPECT_TRUE(f.pCriPar->isVisibleTo(&f));
  });
}

TEST_F(FinanceiroPedido, ContaNaoRecebidaOuSemDireitoFicaComoEstava) {
  struct Caso {
    const char* semDireito;   // the right taken away, or ""
    const char* mensagem;
  };
  const Caso casos[] = {
      {"", "Essa conta é um adiantamento e o valor adiantado ja foi utilizado ou a conta ainda não foi recebida."},
      {"CadRec.Est", "Não pode estornar conta a receber"},
  };
  for (const Caso& c : casos) {
    if (*c.semDireito) MudarDireito(c.semDireito, 0);
    AbrirPeloMenu([&](tcadPed& f) {
      dialogos.EsperarMensagem("Deseja estornar o financeiro?", 1);
      dialogos.EsperarMensagem(c.mensagem, 1);
      f.EstornarFinanceiro1->trigger();
      EXPECT_EQ(dialogos.Pendentes(), 0u) << c.mensagem;
      EsperarIntacto();
    });
  }
}

TEST_F(FinanceiroPedido, PedidoComVendaNaoEstorna) {
  ReceberParcelas();
  ExecutarVariosPedido(*conexao, "update ped set temven = 1 where cod = 4");
  AbrirPeloMenu([&](tcadPed& f) {
    dialogos.EsperarMensagem("Este pedido possui venda vinculada.", 1);
    f.EstornarFinanceiro1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EsperarIntacto();
  });
}

}  // namespace
