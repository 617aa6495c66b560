// test-label: db
// "Disque Venda" opened from the main menu once \ini\Vcl.Menus.ini lists
// it: the customer by telephone or code, the new items merged per product
// and unit value, the confirmation onto the customer's open sale, the
// receipt and the coupon refusal, and the close refused with items pending.
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "foundation/db/conexao.h"

#include "foundation/ui/editbarr.h"
#include "sales/documents/disque_venda.h"
#include "sales/documents/movdisven.h"
#include "sales/documents/tests/balcao_teste.h"
#include "sales/order/itementry/movinspro.h"
#include "testsupport/outra_estacao.h"

namespace {

TEST(DisqueVendaItens, UmaEntradaPorProdutoEValor) {
  struct Caso {
    int cod;
    const char* val;
    const char* lista;   // the entries afterwards: product x quantity @ value
  };
  const Caso casos[] = {
      {1, "10", "1x2@10.0000"},
      {1, "10.01", "1x3@10.0000"},          // within a cent: the same entry
      {1, "10.02", "1x3@10.0000 1x1@10.0200"},
      {2, "10", "1x3@10.0000 1x1@10.0200 2x1@10.0000"},
  };
  std::vector<NovoItemDisque> itens;
  AcrescentarNovoItem(itens, {1, "Produto 1", "UN", Decimal(1), Decimal(10)});
  for (const Caso& c : casos) {
    AcrescentarNovoItem(itens, {c.cod, "P", "UN", Decimal(1), *Decimal::LerSimples(QString::fromLatin1(c.val))});
    QStringList lista;
    for (const NovoItemDisque& i : itens)
      lista << QStringLiteral("%1x%2@%3").arg(i.cod).arg(i.qua.ParaDouble()).arg(i.val.ParaDouble(), 0, 'f', 4);
    EXPECT_EQ(lista.join(' '), c.lista);
  }
}

class DisVenTeste : public BalcaoTeste {
protected:
  void SetUp() override {
    BalcaoTeste::SetUp();
    if (HasFatalFailure()) return;
    EscreverMenusIni("Comercial\nComercial|Disque Venda\n");
  }
  void Atender(const std::function<void(TMovDisVen&)>& acao) {
    PeloMenu({"Comercial", "Disque Venda"}, [&](QAction* item, QMdiArea& area) {
      ASSERT_NE(item, nullptr);
      ASSERT_TRUE(item->isVisible());
      ASSERT_TRUE(item->isEnabled());
      item->trigger();
      TMovDisVen* f = FormNaArea<TMovDisVen>(area);
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
  }
  static void Digitar(QLineEdit* e, const QString& texto) {
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, texto);
  }
  // The item dialog answering one product, quantity and value per entry,
  // then cancelled.
  void ItensNoDialogo(const QList<QStringList>& itens) {
    for (const QStringList& i : itens)
      dialogos.EsperarModal("TmovInsPro", [=](QWidget& w) {
        auto& d = static_cast<TmovInsPro&>(w);
        d.eCodMer->setFocus();
        QTest::keyClicks(d.eCodMer, i[0]);
        QTest::keyClick(d.eCodMer, Qt::Key_Return);
        d.eQua->setText(i[1]);
        d.eVal->setText(i[2]);
        d.bAdi->click();
        return d.ModalResult();
      });
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  }
  QString Venda() {
    return Texto("select string_agg(cod || ':' || codcli || ':' || vencon || ':' || conrec || ':' || bai || ':' || "
                 "valbru::numeric(10,2) || ':' || valliq::numeric(10,2), ' ' order by cod) from pedsai");
  }
};

TEST_F(DisVenTeste, TelefoneSemClienteDeixaAsListasFechadasEOsCamposUsaveis) {
  Atender([&](TMovDisVen& f) {
    Digitar(f.eFon, "9999");
    EXPECT_FALSE(f.eCodCli->isEnabled());
    EXPECT_TRUE(f.eCli->text().isEmpty());
    EXPECT_EQ(f.sgVenAtu->rowCount(), 0);
    f.Timer1Timer();
    EXPECT_TRUE(f.eCodCli->isEnabled());
    EXPECT_TRUE(f.eFon->isEnabled());
    Digitar(f.eFon, "3333-4444");
    EXPECT_EQ(f.eCodCli->text(), "7");
    EXPECT_EQ(f.eCli->text(), "MARIA");
    f.eFon->clear();
    f.Timer1Timer();   // a customer is shown: the code stays locked
    EXPECT_FALSE(f.eCodCli->isEnabled());
  });
}

TEST_F(DisVenTeste, MesmoProdutoEValorJuntamOutroValorNaoEOFechamentoEsperaOsItens) {
  ItensNoDialogo({{"R1", "2", "10"}, {"R1", "1", "10"}, {"R1", "1", "12"}});
  dialogos.EsperarMensagem("Confime os novos itens ou Exclua", 1);
  Atender([&](TMovDisVen& f) {
    Digitar(f.eCodCli, "7");
    EXPECT_EQ(f.eFon->text(), "3333-4444");
    f.bIns->click();
    ASSERT_EQ(f.NovosItens().size(), 2u);
    EXPECT_EQ(f.NovosItens()[0].qua, Decimal(3));
    EXPECT_EQ(f.NovosItens()[1].val, Decimal(12));
    EXPECT_EQ(Celula(f.sgNovIte, 0, 1), "Produto 1");
    EXPECT_FALSE(f.Close());
    f.sgNovIte->setCurrentCell(1, 1);
    f.bExc->click();
    f.bExc->click();
    EXPECT_TRUE(f.NovosItens().empty());
    EXPECT_TRUE(f.eFon->isEnabled());
  });
  EXPECT_EQ(Texto("select count(*)::text from pedsai"), "0");
}

// Products 2 and 1 confirmed, in that order, while a sale at another
// workstation has moved product 1 and goes on to move 2: taking its rows in
// the items' order the phone sale would hold 2 and wait on 1, and the two
// would deadlock.  In product order it waits on 1, the other sale moves 2
// and commits, the phone sale then finishes: the stock is what both say.
TEST_F(DisVenTeste, UmaVendaPorTelefoneEOutraNosMesmosProdutosEsperamUmaPelaOutra) {
  ItensNoDialogo({{"R2", "1", "20"}, {"R1", "2", "10"}});
  dialogos.EsperarMensagem("Deseja confirmar", 1);
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update iteest set estest = estest - 5, estatu = estatu - 5 where codest = 3 and codmer = 1");
  Atender([&](TMovDisVen& f) {
    Digitar(f.eCodCli, "7");
    f.bIns->click();
    ASSERT_EQ(f.NovosItens().size(), 2u);
    EXPECT_TRUE(ConfirmarOutraNaEspera(
        *outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { f.bCon->click(); },
        [&] { outra->ExecSQL("update iteest set estest = estest - 7, estatu = estatu - 7 where codest = 3 and codmer = 2"); }));
    EXPECT_TRUE(f.NovosItens().empty());
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(Texto("select string_agg(codmer || 'x' || quaven::numeric(10,0), ' ' order by cod) from itepedsa"),
            "2x1 1x2");
  EXPECT_EQ(Texto("select string_agg(estatu::numeric(10,0) || '/' || estest::numeric(10,0), ' ' order by codmer) "
                  "from iteest where codmer in (1, 2)"),
            "43/43 42/42");
  EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(DisVenTeste, ConfirmarCriaAVendaAbertaEDepoisAEstende) {
  ItensNoDialogo({{"R1", "2", "10"}});
  dialogos.EsperarMensagem("Deseja confirmar", 1);
  ItensNoDialogo({{"R2", "1", "20"}});
  dialogos.EsperarMensagem("Deseja confirmar", 1);
  Atender([&](TMovDisVen& f) {
    Digitar(f.eCodCli, "7");
    f.bIns->click();
    f.bCon->click();
    EXPECT_TRUE(f.NovosItens().empty());
    ASSERT_EQ(f.sgVenAtu->rowCount(), 1);
    f.bIns->click();
    f.bCon->click();
    EXPECT_EQ(f.sgVenAtu->rowCount(), 2);
    EXPECT_EQ(Celula(f.sgVenAtu, 1, 0), "Produto 2");
  });
  const QString cod = Texto("select cod::text from pedsai");
  EXPECT_EQ(Venda(), cod + ":7:1:0:1:40.00:40.00");
  EXPECT_EQ(Texto("select string_agg(codmer || 'x' || quaven::numeric(10,0), ' ' order by cod) from itepedsa"),
            "1x2 2x1");
  EXPECT_EQ(Texto("select string_agg(estatu::numeric(10,0) || '/' || estest::numeric(10,0), ' ' order by codmer) "
                  "from iteest where codmer in (1, 2)"),
            "48/48 49/49");
}

TEST_F(DisVenTeste, NaoConfirmarNaoGravaNada) {
  ItensNoDialogo({{"R1", "2", "10"}});
  dialogos.EsperarMensagem("Deseja confirmar", 2);
  Atender([&](TMovDisVen& f) {
    Digitar(f.eCodCli, "7");
    f.bIns->click();
    f.bCon->click();
    EXPECT_EQ(f.NovosItens().size(), 1u);
    f.bExc->click();
  });
  EXPECT_EQ(Texto("select count(*)::text from pedsai"), "0");
  EXPECT_EQ(Texto("select estatu::numeric(10,0)::text from iteest where codmer = 1"), "50");
}

TEST_F(DisVenTeste, ReceberGeraAContaEASaiDasPendentes) {
  ExecutarVariosPedido(*conexao,
      "insert into pedsai (cod, codcli, dat, vencon, conrec, bai, valbru, valliq) "
      "values (40, 7, '2026-03-09', 1, 0, 0, 30, 30);"
      "insert into itepedsa (codped, codmer, quaven, valven) values (40, 3, 1, 30)");
  Atender([&](TMovDisVen& f) {
    f.bRec->click();   // no customer, no current sale: nothing happens
    EXPECT_EQ(Texto("select count(*)::text from receber"), "0");
    f.pcVen->setCurrentWidget(f.tsPen);
    ASSERT_EQ(f.sgPen->rowCount(), 1);
    EXPECT_EQ(Celula(f.sgPen, 0, 0), "MARIA");
    EXPECT_EQ(Celula(f.sgPen, 0, 4), "40");
    Digitar(f.eCodCli, "7");
    ASSERT_EQ(f.sgVenAtu->rowCount(), 1);
    f.bRec->click();
    EXPECT_EQ(f.sgVenAtu->rowCount(), 0);
    EXPECT_EQ(f.sgUltVen->rowCount(), 1);
    EXPECT_EQ(Celula(f.sgUltVen, 0, 0), "09/03/26");
    EXPECT_EQ(f.sgPen->rowCount(), 0);
  });
  EXPECT_EQ(Texto("select conrec || ':' || bai from pedsai where cod = 40"), "1:1");
  EXPECT_EQ(Texto("select sum(vlrpag)::numeric(10,2)::text from parrec"), "30.00");
}

TEST_F(DisVenTeste, CupomJaGeradoEhRecusado) {
  ExecutarVariosPedido(*conexao,
      "insert into pedsai (cod, codcli, dat, vencon, conrec, bai, notfisimp, valbru, valliq) "
      "values (41, 7, '2026-03-09', 1, 0, 0, 1, 30, 30)");
  dialogos.EsperarMensagem("Cupom já gerado para essa venda", 1);
  Atender([&](TMovDisVen& f) {
    f.pcVen->setCurrentWidget(f.tsPen);
    ASSERT_EQ(f.sgPen->rowCount(), 1);
    f.sgPen->setCurrentCell(0, 0);
    f.bCupPen->click();
  });
  EXPECT_EQ(Texto("select bai::text from pedsai where cod = 41"), "0");
}

TEST_F(DisVenTeste, CupomPostaOEstoqueEAvisaSemImpressoraFiscal) {
  ExecutarVariosPedido(*conexao,
      "insert into pedsai (cod, codcli, dat, vencon, conrec, bai, notfisimp, valbru, valliq) "
      "values (42, 7, '2026-03-09', 1, 0, 0, 0, 30, 30);"
      "insert into itepedsa (codped, codmer, quaven, valven) values (42, 3, 1, 30)");
  PortaImpressoraFiscal.clear();
  dialogos.EsperarMensagem("Deseja Imprimir Cupom", 1);
  dialogos.EsperarMensagem("Reinicie o Sistema", 1);
  Atender([&](TMovDisVen& f) {
    Digitar(f.eCodCli, "7");
    f.bCup->click();
  });
  EXPECT_EQ(Texto("select bai::text from pedsai where cod = 42"), "1");
}

TEST_F(DisVenTeste, SemALinhaNoMenusIniOItemFicaEscondido) {
  EscreverMenusIni("Comercial\n");
  PeloMenu({"Comercial", "Disque Venda"}, [&](QAction* item, QMdiArea&) {
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isVisible());
  });
}

}  // namespace
