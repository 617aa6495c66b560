// test-label: db
// Paying an outsourced cell for what it sent on: one payable of origin 12
// with one instalment of the selected rows' sum, the selected transfers
// marked with the due date and the payable; the checks that write nothing
// (due date, nothing of value selected, several unit values of one order
// in one cell, a transfer ticked in part, the question answered "Não", a
// transfer paid or deleted at another workstation, a failure while writing); and the way back through the payable's deletion.
#include <gtest/gtest.h>

#include "business/contas_pagar_compra.h"
#include "production/orders/transfers/tests/banco_transferencias.h"
#include "production/planning/pagamento_producao.h"
#include "testsupport/outra_estacao.h"

namespace {

// Order 700 entered "Oficina Externa" (20) with 10 pieces of AAA at 2,00 and
// 4 of BBB at 5,00; transfer B sent 6 AAA on, transfer C 3 AAA and 4 BBB.
class PagamentoProducaoBanco : public TransferenciasBanco {
protected:
  void SetUp() override {
    TransferenciasBanco::SetUp();
    if (HasFatalFailure()) return;
    entrada = Transferencia(700, 1, 0, 0, "1:10@2 3:4@2", 10, 20);
    b = Transferencia(700, 2, 0, 0, "1:6", 20, 10);
    c = Transferencia(700, 2, 0, 0, "1:3 3:4", 20, 10);
    p.vencimento = "30/03/2026";
    p.codFor = "";
    p.ordens = {700};
    // Each row priced by the entering item of its product, as the report reads it.
    aaa = ItemDeEntrada(1), bbb = ItemDeEntrada(3);
    p.linhas = {{true, 700, b, kDiaTransferencia, Decimal(6), Decimal(12), aaa},
                {true, 700, c, kDiaTransferencia, Decimal(3), Decimal(6), aaa},
                {true, 700, c, kDiaTransferencia, Decimal(4), Decimal(8), bbb}};
    p.lidos = LerItensTransferencias({entrada, b, c});
  }
  QString Marcas(int codTra) {
    return Texto(QStringLiteral("select coalesce(pag, 0) || ' ' || coalesce(to_char(datpag, 'DD/MM/YYYY'), '-') "
                                     "|| ' ' || coalesce(codpag::text, '-') from transfer where cod = %1")
                          .arg(codTra));
  }
  int Pagares() { return Contar(QStringLiteral("select count(*) from pagar")); }
  int ItemDeEntrada(int codMer) {
    return Contar(QStringLiteral("select cod from itetra where codtra = %1 and codmer = %2").arg(entrada).arg(codMer));
  }
  // Another workstation holds transfer C, runs `sql` (statements split on
  // ';') and commits once this payment waits on C's lock: the payment is
  // refused with `mensagem`, and writes no payable of its own, no
  // instalment, and leaves B unpaid.  Returns the list as the payment left it.
  PagamentoProducao RecusadoComCPresaEmOutra(PagamentoProducao x, const QString& sql, const QString& mensagem,
                                            const char* nome) {
    std::unique_ptr<TConexao> outra = OutraConexao();
    outra->StartTransaction();
    outra->ExecSQL(QStringLiteral("select cod from transfer where cod = %1 for update").arg(c));
    for (const QString& s : sql.split(u';', Qt::SkipEmptyParts)) outra->ExecSQL(s);
    dialogos.EsperarMensagem("Confirma pagar", 1);
    dialogos.EsperarMensagem(mensagem, 1);
    long long pagar = -1;
    EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                       [&] { pagar = PagarTransferencias(x); }))
        << nome;
    EXPECT_EQ(pagar, 0) << nome;
    EXPECT_EQ(dialogos.Pendentes(), 0u) << nome;
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pagar where cod <> 900")), 0) << nome;
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from parpag")), 0) << nome;
    EXPECT_EQ(Marcas(b), "0 - -") << nome;
    return x;
  }
  int entrada = 0, b = 0, c = 0, aaa = 0, bbb = 0;
  PagamentoProducao p;
};

TEST_F(PagamentoProducaoBanco, OnePayableWithTheSelectedSumAndTheTransfersMarked) {
  p.codFor = "5";
  p.linhas[0].sel = false;
  dialogos.EsperarMensagem("Confirma pagar as transferências selecionadas?", 1);
  const long long pagar = PagarTransferencias(p);
  ASSERT_GT(pagar, 0);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(p.linhas.isEmpty());
  EXPECT_EQ(Texto(QStringLiteral("select codfor || ' ' || tipcodmov || ' ' || codcat || ' ' || datlan || ' ' || "
                                      "datemi || ' ' || coalesce(codmov::text, '-') from pagar where cod = %1")
                           .arg(pagar)),
            "5 12 1 2026-03-10 2026-03-10 -");
  EXPECT_EQ(Texto(QStringLiteral("select count(*) || ' ' || max(datven) || ' ' || max(pag) || ' ' || "
                                      "sum(vlrpag)::numeric(12,2) from parpag where codpag = %1")
                           .arg(pagar)),
            "1 2026-03-30 0 14.00");
  EXPECT_EQ(Marcas(b), "0 - -");
  EXPECT_EQ(Marcas(c), QStringLiteral("1 30/03/2026 %1").arg(pagar));
  EXPECT_EQ(Marcas(entrada), "0 - -");

  // Deleting the payable in the payables form releases the transfer.
  ASSERT_TRUE(EstornarPagarTransferencia(QString::number(pagar)));
  EXPECT_EQ(Marcas(c), "0 - -");
  EXPECT_EQ(Pagares(), 0);
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from parpag")), 0);
}

TEST_F(PagamentoProducaoBanco, AnInstalmentPaidKeepsThePaymentWhenThePayableIsDeleted) {
  dialogos.EsperarMensagem("Confirma pagar", 1);
  const long long pagar = PagarTransferencias(p);
  ASSERT_GT(pagar, 0);
  Preparar(QStringLiteral("update parpag set pag = 1 where codpag = %1").arg(pagar));
  dialogos.EsperarMensagem("Existem parcelas pagas", 1);
  EXPECT_FALSE(EstornarPagarTransferencia(QString::number(pagar)));
  EXPECT_EQ(Marcas(b), QStringLiteral("1 30/03/2026 %1").arg(pagar));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// Each refusal shows its message and writes nothing; the list stays.
TEST_F(PagamentoProducaoBanco, RefusalsWriteNothing) {
  struct Caso {
    const char* nome;
    std::function<void(PagamentoProducao&)> preparar;
    QStringList mensagens;
  };
  const Caso casos[] = {
      {"data", [](PagamentoProducao& x) { x.vencimento = "31/02/2026"; }, {"A data de pagamento não está correta"}},
      {"nada selecionado",
       [](PagamentoProducao& x) {
         for (auto& l : x.linhas) l.sel = false;
       },
       {"Selecione transferências com valor"}},
      {"valor zero",
       [](PagamentoProducao& x) {
         for (auto& l : x.linhas) l.val = Decimal();
       },
       {"Selecione transferências com valor"}},
      // One of transfer C's two rows ticked: the payable would hold half
      // of it while C is marked paid whole.
      {"transferência pela metade", [](PagamentoProducao& x) { x.linhas[2].sel = false; },
       {QStringLiteral("Selecione todas as linhas da transferência %1 ou nenhuma").arg(c)}},
      {"não", [](PagamentoProducao&) {}, {"Confirma pagar"}},
  };
  for (const Caso& caso : casos) {
    PagamentoProducao x = p;
    caso.preparar(x);
    for (const QString& m : caso.mensagens) dialogos.EsperarMensagem(m, 2);
    EXPECT_EQ(PagarTransferencias(x), 0) << caso.nome;
    EXPECT_EQ(dialogos.Pendentes(), 0u) << caso.nome;
    EXPECT_EQ(x.linhas.size(), 3) << caso.nome;
    EXPECT_EQ(Pagares(), 0) << caso.nome;
    EXPECT_EQ(Marcas(b), "0 - -") << caso.nome;
  }
}

// Two unit values of the order in another cell block the payment while
// BloCenCusDif is 1 (its default); with 0 the payment goes through.
TEST_F(PagamentoProducaoBanco, SeveralUnitValuesOfAnOrderInOneCellBlockThePaymentByConfiguration) {
  Transferencia(700, 1, 0, 0, "1:2@3 1:2@4", 10, 30);
  Transferencia(701, 1, 0, 0, "1:2@3 1:2@4", 10, 30);
  dialogos.EsperarMensagem("não pode gerar Contas a Pagar. OP = 700", 1);
  EXPECT_EQ(PagarTransferencias(p), 0);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Pagares(), 0);

  Preparar("update config set val = '0' where con = 'BloCenCusDif'");
  dialogos.EsperarMensagem("Confirma pagar", 1);
  EXPECT_GT(PagarTransferencias(p), 0);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// Another workstation holds transfer C while this one pays: it deletes
// it, or pays it, and commits once this payment waits on its lock.  The
// payment is cancelled whole with the reason, the list emptied.
TEST_F(PagamentoProducaoBanco, ATransferDeletedOrPaidAtAnotherWorkstationCancelsThePayment) {
  struct Caso {
    const char* nome;
    QString sql;
    QString mensagem;
    QString depois;   // transfer C as the other workstation left it (empty: gone)
  };
  const Caso casos[] = {
      {"paga",
       QStringLiteral("insert into pagar (cod, tipcodmov) values (900, 12); "
                      "update transfer set pag = 1, datpag = '2026-03-31', codpag = 900 where cod = %1")
           .arg(c),
       QStringLiteral("A transferência %1 já foi paga").arg(c), "1 31/03/2026 900"},
      {"excluída",
       QStringLiteral("delete from itetra where codtra = %1; delete from transfer where cod = %1").arg(c),
       QStringLiteral("A transferência %1 foi excluída em outra estação").arg(c), ""},
  };
  for (const Caso& caso : casos) {
    const PagamentoProducao x = RecusadoComCPresaEmOutra(p, caso.sql, caso.mensagem, caso.nome);
    EXPECT_TRUE(x.linhas.isEmpty()) << caso.nome;
    EXPECT_EQ(Marcas(c), caso.depois) << caso.nome;
  }
}

// Transfer C is marked paid whole, so every one of its items must be in the
// ticked rows as the report read them: a list filtered on AAA leaves C's
// 4 BBB out (they would never be paid nor listed again), and an item added
// to C at another workstation while this payment waits on C's lock was not
// in the list.  Refused with the reason, nothing written.
TEST_F(PagamentoProducaoBanco, ATransferWithItemsTheListDoesNotHoldIsNotPaid) {
  struct Caso {
    const char* nome;
    bool filtrada;
    QString mensagem;
  };
  const Caso casos[] = {
      {"filtrada", true, QStringLiteral("A transferência %1 tem itens fora do filtro do relatório").arg(c)},
      {"item novo", false, QStringLiteral("A transferência %1 mudou em outra estação").arg(c)},
  };
  for (const Caso& caso : casos) {
    PagamentoProducao x = p;
    if (caso.filtrada) x.linhas.removeLast();
    const QString novoItem =
        caso.filtrada ? QString()
                      : QStringLiteral("insert into itetra (codtra, codmer, qua, val) values (%1, 1, 2, 0)").arg(c);
    RecusadoComCPresaEmOutra(x, novoItem, caso.mensagem, caso.nome);
    EXPECT_EQ(Pagares(), 0) << caso.nome;
    EXPECT_EQ(Marcas(c), "0 - -") << caso.nome;
  }
}

// The rows are priced by the entering transfer's items: another workstation
// changes AAA's entering value from 2,00 to 3,00 after the report was read,
// committing once this payment waits on C's lock.  The payment pays the
// value as it stands under the lock (6 and 3 AAA at 3,00, 4 BBB at 2,00),
// not the list's; an entering item deleted meanwhile refuses the payment.
TEST_F(PagamentoProducaoBanco, TheEnteringValueIsPaidAsItStandsUnderTheLock) {
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL(QStringLiteral("select cod from transfer where cod = %1 for update").arg(c));
  outra->ExecSQL(QStringLiteral("update itetra set val = 3 where cod = %1").arg(aaa));
  dialogos.EsperarMensagem("Confirma pagar", 1);
  // The total differs from the list's: told after the commit.
  dialogos.EsperarMensagem("Valor pago: 35,00 (a lista mostrava 26,00)", 1);
  PagamentoProducao x = p;
  long long pagar = 0;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                     [&] { pagar = PagarTransferencias(x); }));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  ASSERT_GT(pagar, 0);
  EXPECT_EQ(Texto(QStringLiteral("select sum(vlrpag)::numeric(12,2)::text from parpag where codpag = %1").arg(pagar)),
            "35.00");
  ASSERT_TRUE(EstornarPagarTransferencia(QString::number(pagar)));
  Preparar(QStringLiteral("update itetra set val = 2 where cod = %1").arg(aaa));

  RecusadoComCPresaEmOutra(p, QStringLiteral("delete from itetra where cod = %1").arg(aaa),
                           QStringLiteral("O valor da transferência %1 mudou em outra estação").arg(b), "excluído");
}

// The entering values zeroed at another workstation between the report and
// "Pagar" (committed once this payment waits on C's lock): the sum under
// the lock is not above zero, so the payment is refused naming a transfer
// without value; no 0,00 payable, no transfer marked paid.
TEST_F(PagamentoProducaoBanco, ValoresZeradosEmOutraEstacaoNaoPagamNada) {
  RecusadoComCPresaEmOutra(p, QStringLiteral("update itetra set val = 0 where cod in (%1, %2)").arg(aaa).arg(bbb),
                           QStringLiteral("A transferência %1 não tem valor a pagar").arg(b), "zerados");
  EXPECT_EQ(Marcas(c), "0 - -");
}

TEST_F(PagamentoProducaoBanco, AFailureWhileWritingLeavesNothing) {
  conexao->ExecSQL("create function falhar_parpag() returns trigger language plpgsql as "
                   "$$ begin raise exception 'disco cheio'; end $$");
  conexao->ExecSQL("create trigger falhar_parpag before insert on parpag for each row execute function falhar_parpag()");
  dialogos.EsperarMensagem("Confirma pagar", 1);
  dialogos.EsperarMensagem("Falha Inesperada", 1);
  EXPECT_EQ(PagarTransferencias(p), 0);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(p.linhas.isEmpty());
  EXPECT_EQ(Pagares(), 0);
  EXPECT_EQ(Marcas(b), "0 - -");
  EXPECT_EQ(Marcas(c), "0 - -");
}

TEST(PagamentoProducaoSomas, SelectedValueAndWholePieces) {
  QList<LinhaPagamentoProducao> l = {{true, 1, 1, {}, *Decimal::Ler(u"2,6"), *Decimal::Ler(u"5,20")},
                                     {false, 1, 2, {}, Decimal(7), Decimal(14)},
                                     {true, 1, 3, {}, Decimal(3), Decimal(6)}};
  EXPECT_EQ(ValorSelecionadoPagamento(l), *Decimal::Ler(u"11,20"));
  EXPECT_EQ(PecasSelecionadasPagamento(l), 6);
}

}  // namespace
