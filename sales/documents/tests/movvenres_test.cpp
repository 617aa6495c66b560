// test-label: db
// "Venda Mesa" (restaurant installations) opened from the main menu: the
// waiter's questions and checks, and what an order writes: one open sale
// per table, its items, values and stock, all or nothing.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "foundation/db/conexao.h"

#include "sales/documents/movvenres.h"
#include "sales/documents/tests/balcao_teste.h"
#include "testsupport/outra_estacao.h"

namespace {

class VenResTeste : public BalcaoTeste {
protected:
  void SetUp() override {
    BalcaoTeste::SetUp();
    if (HasFatalFailure()) return;
    Restaurante(true);
  }
  // Opens "Comercial > Venda Mesa" and hands the form to acao; true when
  // the form closed itself.
  bool Pedir(const std::function<void(TMovVenRes&)>& acao) {
    bool fechou = false;
    PeloMenu({"Comercial", "Venda Mesa"}, [&](QAction* item, QMdiArea& area) {
      ASSERT_NE(item, nullptr);
      ASSERT_TRUE(item->isVisible());
      item->trigger();
      TMovVenRes* f = FormNaArea<TMovVenRes>(area);
      ASSERT_NE(f, nullptr);
      QObject::connect(f, &TForm::fechado, [&] { fechou = true; });
      acao(*f);
    });
    return fechou;
  }
  static void Digitar(QLineEdit* e, const QString& texto) {
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, texto);
  }
  static void Item(TMovVenRes& f, const QString& referencia, const QString& quantidade) {
    Digitar(f.eCodBar, referencia);
    Digitar(f.eQua, quantidade);
    f.bIns->click();
  }
  static void EnterSemProduto(TMovVenRes& f) {
    f.eCodBar->setFocus();
    f.eCodBar->clear();
    QTest::keyClick(f.eCodBar, Qt::Key_Return);
  }
};

TEST_F(VenResTeste, MesaFechadaRespondidaNaoFechaSemGravar) {
  dialogos.EsperarMensagem("A mesa informada não está aberta", 2);
  EXPECT_TRUE(Pedir([&](TMovVenRes& f) {
    Digitar(f.eNumMes, "5");
    f.bOk->click();
  }));
  EXPECT_EQ(Texto("select count(*)::text from pedsai"), "0");
}

TEST_F(VenResTeste, MesaVaziaEhRecusada) {
  dialogos.EsperarMensagem("Nenhuma mesa foi informada", 1);
  EXPECT_FALSE(Pedir([&](TMovVenRes& f) {
    Digitar(f.eNumMes, "  ");
    f.bOk->click();
  }));
}

TEST_F(VenResTeste, DoisPedidosDaMesmaMesaFazemUmaVenda) {
  dialogos.EsperarMensagem("A mesa informada não está aberta", 1);
  EXPECT_TRUE(Pedir([&](TMovVenRes& f) {
    Digitar(f.eNumMes, " 1 2 ");
    f.bOk->click();
    EXPECT_EQ(f.eNumMes->text(), "12");
    Item(f, "R1", "2");
    EXPECT_EQ(Celula(f.sgIte, 0, 1), "R1");
    Item(f, "R2", "1");
    ASSERT_EQ(f.sgIte->rowCount(), 2);
    EXPECT_EQ(Celula(f.sgIte, 1, 0), "2");
    EXPECT_EQ(ConverterMoeda(Celula(f.sgIte, 1, 6)), Decimal(20));
    EnterSemProduto(f);
  }));
  EXPECT_TRUE(Pedir([&](TMovVenRes& f) {   // open now: nothing asked
    Digitar(f.eNumMes, "12");
    f.bOk->click();
    Item(f, "R1", "1");
    EnterSemProduto(f);
  }));
  EXPECT_EQ(Texto("select count(*) || ' ' || max(nummes) || ' ' || max(mesabe) || ' ' || max(bai) || ' ' || "
                  "max(codcli) || ' ' || max(valbru)::numeric(10,2) || ' ' || max(valliq)::numeric(10,2) || ' ' || "
                  "max(dat) from pedsai"),
            "1 12 1 1 1 50.00 50.00 2026-03-10");
  EXPECT_EQ(Texto("select string_agg(codmer || 'x' || quaven::numeric(10,0) || '@' || valven::numeric(10,0), ' ' "
                  "order by cod) from itepedsa"),
            "1x2@10 2x1@20 1x1@10");
  EXPECT_EQ(Texto("select string_agg(estatu::numeric(10,0) || '/' || estest::numeric(10,0), ' ' order by codmer) "
                  "from iteest where codmer in (1, 2)"),
            "47/47 49/49");
}

TEST_F(VenResTeste, InserirConfereQuantidadeEProduto) {
  dialogos.EsperarMensagem("Quantidade ou Valor Incorreto", 1);
  dialogos.EsperarMensagem("Mercadoria não encontrada", 1);
  EXPECT_FALSE(Pedir([&](TMovVenRes& f) {
    Digitar(f.eCodBar, "R3");
    EXPECT_EQ(f.eMer->text(), "Produto 3");
    EXPECT_EQ(ConverterMoeda(f.eValUni->text()), Decimal(30));
    Digitar(f.eQua, "x");
    EXPECT_TRUE(f.eValTot->text().isEmpty());
    f.bIns->click();
    Digitar(f.eCodBar, "NADA");
    EXPECT_TRUE(f.eMer->text().isEmpty());
    Digitar(f.eQua, "1");
    Digitar(f.eValUni, "5");
    f.bIns->click();
    EXPECT_TRUE(Celula(f.sgIte, 0, 0).isEmpty());
    EnterSemProduto(f);   // no items: nothing happens
  }));
  EXPECT_EQ(Texto("select count(*)::text from pedsai"), "0");
}

TEST_F(VenResTeste, MenosTiraOUltimoItem) {
  EXPECT_FALSE(Pedir([&](TMovVenRes& f) {
    Item(f, "R1", "1");
    Item(f, "R2", "1");
    QTest::keyClick(f.eCodBar, Qt::Key_Minus);
    ASSERT_EQ(f.sgIte->rowCount(), 1);
    EXPECT_EQ(Celula(f.sgIte, 0, 1), "R1");
    f.bExc->click();
    EXPECT_EQ(f.sgIte->rowCount(), 1);
    EXPECT_TRUE(Celula(f.sgIte, 0, 0).isEmpty());
  }));
}

// Products 2 and 1 ordered, in that order, while a sale at another
// workstation has moved product 1 and goes on to move 2: taking its rows in
// the items' order the table's sale would hold 2 and wait on 1, and the two
// would deadlock.  In product order it waits on 1, the other sale moves 2
// and commits, the table's order then finishes: the stock is what both say.
TEST_F(VenResTeste, UmPedidoDaMesaEUmaVendaNosMesmosProdutosEsperamUmPeloOutro) {
  dialogos.EsperarMensagem("A mesa informada não está aberta", 1);
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update iteest set estest = estest - 5, estatu = estatu - 5 where codest = 3 and codmer = 1");
  EXPECT_TRUE(Pedir([&](TMovVenRes& f) {
    Digitar(f.eNumMes, "3");
    f.bOk->click();
    Item(f, "R2", "1");
    Item(f, "R1", "1");
    EXPECT_TRUE(ConfirmarOutraNaEspera(
        *outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { EnterSemProduto(f); },
        [&] { outra->ExecSQL("update iteest set estest = estest - 7, estatu = estatu - 7 where codest = 3 and codmer = 2"); }));
  }));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select string_agg(codmer || 'x' || quaven::numeric(10,0), ' ' order by cod) from itepedsa"),
            "2x1 1x1");
  EXPECT_EQ(Texto("select string_agg(estatu::numeric(10,0) || '/' || estest::numeric(10,0), ' ' order by codmer) "
                  "from iteest where codmer in (1, 2)"),
            "44/44 42/42");
  EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(VenResTeste, FalhaNoSegundoItemDesfazOPedidoInteiro) {
  ExecutarVariosPedido(*conexao,
      "create function recusa_item() returns trigger language plpgsql as $$ begin "
      "if new.codmer = 2 then raise exception 'item recusado'; end if; return new; end $$;"
      "create trigger recusa_item before insert on itepedsa for each row execute function recusa_item()");
  dialogos.EsperarMensagem("A mesa informada não está aberta", 1);
  dialogos.EsperarMensagem("Erro ao lançar itens", 1);
  EXPECT_FALSE(Pedir([&](TMovVenRes& f) {
    Digitar(f.eNumMes, "7");
    f.bOk->click();
    Item(f, "R1", "1");
    Item(f, "R2", "1");
    EnterSemProduto(f);
    EXPECT_EQ(f.sgIte->rowCount(), 2);   // the order stays on the screen
  }));
  EXPECT_EQ(Texto("select count(*)::text from pedsai"), "0");
  EXPECT_EQ(Texto("select count(*)::text from itepedsa"), "0");
  EXPECT_EQ(Texto("select estatu::numeric(10,0)::text from iteest where codmer = 1"), "50");
}

// A product whose stock cannot move undoes the whole order; its message
// waits until the rollback has released the table and the stock rows.
TEST_F(VenResTeste, EstoqueRecusadoEhMostradoDepoisDeDesfeitoOPedido) {
  ExecutarVariosPedido(*conexao,
      "create function recusa_estoque() returns trigger language plpgsql as $$ begin "
      "if new.codmer = 2 then raise exception 'estoque recusado'; end if; return new; end $$;"
      "create trigger recusa_estoque before insert or update on iteest for each row "
      "execute function recusa_estoque()");
  dialogos.EsperarMensagem("A mesa informada não está aberta", 1);
  bool dentro = true;
  dialogos.EsperarMensagem("Não pode baixar Estoque", 1, [&] { dentro = conexao->InTransaction(); });
  EXPECT_FALSE(Pedir([&](TMovVenRes& f) {
    Digitar(f.eNumMes, "7");
    f.bOk->click();
    Item(f, "R1", "1");
    Item(f, "R2", "1");
    EnterSemProduto(f);
  }));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_FALSE(dentro);
  EXPECT_EQ(Texto("select count(*)::text from pedsai"), "0");
  EXPECT_EQ(Texto("select estatu::numeric(10,0)::text from iteest where codmer = 1"), "50");
}

TEST_F(VenResTeste, SemAOpcaoRestauranteOMenuNaoMostra) {
  Restaurante(false);
  PeloMenu({"Comercial", "Venda Mesa"}, [&](QAction* item, QMdiArea&) {
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isVisible());
  });
}

}  // namespace
