// test-label: db
// The customer order's receivable undone from "Comercial > Pedido" through
// the real receivables register: "Estornar Financeiro" and "ReCriar
// Parcelas" reverse the receipts, delete the receivable and give the order
// back; a delete the register refuses, or a user without the right, keeps
// everything.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <vector>

#include "business/bloqueio_parcelas.h"
#include "business/contas_receber.h"
#include "business/quadro.h"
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
    ASSERT_TRUE(GerarContaReceber("4", "ped", codigos)) << qPrintable(UltimaMensagemErro);
    ASSERT_EQ(Contar("select conrec from ped where cod = 4"), 1);
  }
  void ReceberParcelas() {
    const QString parcelas = Texto("select string_agg(cod::text, '|' order by cod) from parrec");
    RecusaSobBloqueio falha;
    ASSERT_NE(BaixarContasReceber(parcelas, Decimal(100), 2, Decimal(), "02/03/2026", "0", "", Decimal(), false, nullptr, 0,
                                  falha),
              -1)
        << qPrintable(falha.texto);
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

TEST_F(FinanceiroPedido, ExclusaoRecusadaOuSemDireitoFicaComoEstava) {
  struct Caso {
    const char* semDireito;
    std::vector<const char*> mensagens;   // after the question
  };
  const Caso casos[] = {
      // The register refuses the delete: the receipts already reversed in
      // the same run come back with everything else.
      {"CadRec.Exc", {"", "Erro ao Estornar o financeiro do pedido."}},
      {"CadRec.Est", {"Não pode estornar conta a receber"}},
  };
  ReceberParcelas();
  for (const Caso& c : casos) {
    MudarDireito(c.semDireito, 0);
    AbrirPeloMenu([&](tcadPed& f) {
      dialogos.EsperarMensagem("Deseja estornar o financeiro?", 1);
      for (const char* m : c.mensagens) dialogos.EsperarMensagem(m, 1);
      f.EstornarFinanceiro1->trigger();
      EXPECT_EQ(dialogos.Pendentes(), 0u) << c.semDireito;
      EsperarIntacto();
      EXPECT_EQ(Contar("select count(*) from parrec where pag = 1"), 2);
    });
    MudarDireito(c.semDireito, 1);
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
