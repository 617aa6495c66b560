// test-label: db
// "Comercial > Consignação de Vendas" opened from the main menu once
// \ini\Vcl.Menus.ini lists it: a sale delivered in consignment loaded by
// its code, the kept quantities typed in the grid's "Ven" column, the new
// values recomputed, and "C&onsignar" turning it into an ordinary sale in
// one transaction (the pieces not kept back in the estimated stock);
// guarded sales and bad quantities change nothing.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "foundation/db/conexao.h"

#include "foundation/ui/form.h"
#include "sales/documents/movconped.h"
#include "sales/documents/tests/balcao_teste.h"
#include "testsupport/outra_estacao.h"

namespace {

class ConsignacaoPedidoForm : public BalcaoTeste {
protected:
  void SetUp() override {
    BalcaoTeste::SetUp();
    if (HasFatalFailure()) return;
    EscreverMenusIni(QStringLiteral("Comercial\nComercial|Consignação de Vendas\n").toUtf8());
    ExecutarVariosPedido(*conexao,
        "insert into pedsai (cod, dat, codcli, codven, valbru, valliq, valdes, valjur, pordesvis, porjurpra, pordesata, "
        "valcom, bai, conrec, codcom, exportou, vencon, rom) values "
        "(30, '2026-03-09', 7, 1, 70, 70, 0, 0, 0, 0, 0, 3.5, 0, 0, 0, 0, 0, 'R-12');"
        "insert into itepedsa (cod, codped, codmer, quaven, valven) values (301, 30, 1, 3, 10), (302, 30, 2, 2, 20)");
  }
  // Opens the menu row and runs acao on the modal form with sale 30 loaded.
  void NaVenda(const std::function<void(tMovConPed&)>& acao) {
    PeloMenu({"Comercial", QStringLiteral("Consignação de Vendas")}, [&](QAction* item, QMdiArea&) {
      ASSERT_NE(item, nullptr);
      ASSERT_TRUE(item->isVisible());
      ASSERT_TRUE(item->isEnabled());
      dialogos.EsperarModal(QStringLiteral("MovConPed"), [&](QWidget& w) {
        auto& f = static_cast<tMovConPed&>(w);
        EXPECT_EQ(f.windowTitle(), "Movimento de Consignação de Pedidos");
        // Maximised: the whole room below the main menu.
        EXPECT_EQ(f.frameGeometry().size(), AreaLivreJanelas(f).size());
        f.eCod->setFocus();
        QTest::keyClicks(f.eCod, QStringLiteral("30"));
        QTest::keyClick(f.eCod, Qt::Key_Return);
        EXPECT_TRUE(f.carregado);
        acao(f);
        return int(mrCancel);
      });
      item->trigger();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
  }
  QString Venda() {
    return Texto("select valbru::float8 || '/' || valliq::float8 || '/' || valcom::float8 || '/' || vencon || '/' || "
                 "pordesvis::float8 from pedsai where cod = 30");
  }
  QString Itens() { return Texto("select string_agg(quaven::float8::text, ' ' order by cod) from itepedsa"); }
  QString Estoque() {
    return Texto("select string_agg(estest::float8 || '/' || estatu::float8, ' ' order by codmer) from iteest "
                 "where codmer in (1, 2)");
  }
};

// The sale's fields and items show; keeping everything leaves the gross
// value and makes the sale an ordinary one.
TEST_F(ConsignacaoPedidoForm, MantendoTudoOValorFicaEAVendaViraComum) {
  NaVenda([&](tMovConPed& f) {
    EXPECT_EQ(f.eFan->text(), "MARIA");
    EXPECT_EQ(f.eVen->text(), "RUI");
    EXPECT_EQ(f.eRom->text(), "R-12");
    EXPECT_EQ(f.eDat->text(), "09/03/2026");
    ASSERT_EQ(f.sgIte->rowCount(), 3);
    EXPECT_EQ(f.sgIte->item(0, 5)->text(), "Ven");
    EXPECT_EQ(f.sgIte->item(1, 4)->text(), "3");
    EXPECT_EQ(f.sgIte->item(1, 5)->text(), "3");
    EXPECT_FALSE(f.sgIte->item(1, 4)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(f.sgIte->item(1, 5)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(f.sgIte->currentColumn(), 5);
    // Enter goes one row down.
    QTest::keyClick(f.sgIte, Qt::Key_Return);
    EXPECT_EQ(f.sgIte->currentRow(), 2);
    EXPECT_EQ(f.eValBruNov->text().trimmed(), "70,00");
    ASSERT_TRUE(f.bCon->isEnabled());
    f.bCon->click();
    EXPECT_FALSE(f.bCon->isEnabled());
  });
  EXPECT_EQ(Venda(), "70/70/0/1/0");
  EXPECT_EQ(Itens(), "3 2");
  EXPECT_EQ(Estoque(), "50/50 50/50");
}

// Nothing kept of an item: it stores 0 and its pieces come back into the
// estimated stock; the discount typed changes the net value shown and
// stored.
TEST_F(ConsignacaoPedidoForm, ItemNaoMantidoVoltaAoEstoqueEDescontoMudaOLiquido) {
  NaVenda([&](tMovConPed& f) {
    f.sgIte->item(2, 5)->setText(QStringLiteral("0"));
    f.ePorDesVis->setText(QStringLiteral("10"));
    f.Timer1Timer();
    EXPECT_EQ(f.sgIte->item(2, 7)->text().trimmed(), "0,00");
    EXPECT_EQ(f.eValBruNov->text().trimmed(), "30,00");
    EXPECT_EQ(f.eValLiqNov->text().trimmed(), "27,00");
    f.bCon->click();
  });
  EXPECT_EQ(Venda(), "30/27/0/1/10");
  EXPECT_EQ(Itens(), "3 0");
  EXPECT_EQ(Estoque(), "50/50 52/50");
  EXPECT_FALSE(conexao->InTransaction());
}

// Items of products 2 and 1, in that order, partly given back while a sale
// at another workstation has moved product 1 and goes on to move 2: taking
// their rows in the items' order the consignment would hold 2 and wait on
// 1, and the two would deadlock.  In product order it waits on 1, the other
// sale moves 2 and commits, the consignment then finishes: the stock is
// what both say.
TEST_F(ConsignacaoPedidoForm, ConsignacaoEUmaVendaNosMesmosProdutosEsperamUmaPelaOutra) {
  conexao->ExecSQL(QStringLiteral("update itepedsa set codmer = 3 - codmer where codped = 30"));
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update iteest set estest = estest - 5, estatu = estatu - 5 where codest = 3 and codmer = 1");
  NaVenda([&](tMovConPed& f) {
    f.sgIte->item(1, 5)->setText(QStringLiteral("1"));
    f.sgIte->item(2, 5)->setText(QStringLiteral("0"));
    f.Timer1Timer();
    EXPECT_TRUE(ConfirmarOutraNaEspera(
        *outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { f.bCon->click(); },
        [&] { outra->ExecSQL("update iteest set estest = estest - 7, estatu = estatu - 7 where codest = 3 and codmer = 2"); }));
    EXPECT_FALSE(f.bCon->isEnabled());
  });
  EXPECT_EQ(Itens(), "1 0");
  EXPECT_EQ(Estoque(), "47/45 45/43");
  EXPECT_FALSE(conexao->InTransaction());
}

// A "Ven" that is not a number names its row; nothing is written.
TEST_F(ConsignacaoPedidoForm, QuantidadeInvalidaNomeiaALinha) {
  NaVenda([&](tMovConPed& f) {
    f.sgIte->item(2, 5)->setText(QStringLiteral("abc"));
    dialogos.EsperarMensagem(QStringLiteral("Linha: 2"), 1);
    f.bCon->click();
    EXPECT_TRUE(f.bCon->isEnabled());
  });
  EXPECT_EQ(Venda(), "70/70/3.5/0/0");
  EXPECT_EQ(Itens(), "3 2");
}

// A sale posted, received, exported or with its commission paid is refused
// with the sales form's own text; nothing of it changes.
TEST_F(ConsignacaoPedidoForm, VendaGuardadaERecusada) {
  struct Caso {
    const char* campo;
    const char* texto;
  };
  const Caso casos[] = {{"bai", "Venda já baixada, estorne a venda para poder alterar"},
                        {"conrec", "Conta a Receber já gerada"},
                        {"exportou", "Venda já exportada"},
                        {"codcom", "Venda com Comissão já paga"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    conexao->ExecSQL(QStringLiteral("update pedsai set %1 = 1 where cod = 30").arg(QLatin1String(c.campo)));
    NaVenda([&](tMovConPed& f) {
      f.sgIte->item(1, 5)->setText(QStringLiteral("1"));
      dialogos.EsperarMensagem(QString::fromUtf8(c.texto), 1);
      f.bCon->click();
    });
    EXPECT_EQ(Venda(), "70/70/3.5/0/0");
    EXPECT_EQ(Itens(), "3 2");
    EXPECT_EQ(Estoque(), "50/50 50/50");
    conexao->ExecSQL(QStringLiteral("update pedsai set %1 = 0 where cod = 30").arg(QLatin1String(c.campo)));
  }
}

// A sale settled already shows "Pedido já Consignado" and cannot be
// settled again.
TEST_F(ConsignacaoPedidoForm, VendaJaConsignadaNaoConsignaDeNovo) {
  conexao->ExecSQL(QStringLiteral("update pedsai set vencon = 1 where cod = 30"));
  NaVenda([&](tMovConPed& f) {
    EXPECT_EQ(f.lAvi->text(), "Pedido já Consignado");
    EXPECT_FALSE(f.bCon->isEnabled());
    EXPECT_EQ(f.eCod->selectedText(), "30");
  });
}

}  // namespace
