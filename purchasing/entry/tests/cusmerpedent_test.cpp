// test-label: gui
// The cost update of a purchase, offscreen on the shipped schema: the
// proposed costs in the grid (factor, average with the stock held before
// and its questions), "&Confirmar" writing costs and history, the entry
// from the purchase form marking the purchase, and the bounded wait.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTableWidget>

#include "foundation/db/dataset.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "purchasing/entry/cpedent.h"
#include "purchasing/entry/cusmerpedent.h"
#include "purchasing/entry/custo_compra.h"
#include "purchasing/entry/tests/banco_compras.h"
#include "purchasing/registro.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class CustoCompraForm : public BancoCompras {
protected:
  void SetUp() override {
    BancoCompras::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("TmovCusMerPedEnt"))) RegistrarComprasFormularios();
    (*modulos)->CadMer_Padrao = false;
    Preparar("update pedent set valfre = 20, valdes = 0 where cod = 20;"
             "update mercador set valcus = 10, codtam = case when cod = 2 then 'M' else 'P' end;"
             "update mercador set codbar = 'R1' where cod = 2;"
             "insert into tamanho (tam, ord) values ('P', 1), ('M', 2)");
  }
  void TearDown() override {
    UsaCusMed = false;
    Relogio::DefinirDormir({});
    BancoCompras::TearDown();
  }
  std::unique_ptr<TmovCusMerPedEnt> Dialogo() {
    auto d = std::make_unique<TmovCusMerPedEnt>();
    d->codped = 20;
    d->Preencher();
    return d;
  }
  static QString Celula(const TmovCusMerPedEnt& d, int l, int c) {
    const QTableWidgetItem* i = d.sg->item(l, c);
    return i ? i->text().trimmed() : QString();
  }
  DialogosRoteiro dialogos;
};

// 10 units at 20.00 with 20.00 of freight: 22,00 in the bought size, the
// other size of the reference empty; confirming writes only that product.
TEST_F(CustoCompraForm, CustoPropostoEGravado) {
  Preparar("insert into itepeden (codped, codmer, qua, val) values (20, 1, 10, 20)");
  auto d = Dialogo();
  ASSERT_EQ(d->sg->rowCount(), 2);
  ASSERT_EQ(d->sg->columnCount(), 5);
  EXPECT_EQ(Celula(*d, 0, 4), QStringLiteral("P"));
  EXPECT_EQ(Celula(*d, 1, 0), QStringLiteral("R1"));
  EXPECT_EQ(Celula(*d, 1, 4), QStringLiteral("22,00"));
  EXPECT_TRUE(d->sg->isColumnHidden(2));
  // A second reference row with a size it was not bought in stays empty.
  Preparar("insert into itepeden (codped, codmer, qua, val) values (20, 3, 1, 5)");
  d = Dialogo();
  d->sg->item(1, 4)->setText("23,5");
  dialogos.EsperarMensagem("Confirma alteração do Custo", 1);
  dialogos.EsperarMensagem("Alteração concluída", 1);
  d->Confirmar();
  EXPECT_EQ(d->ModalResult(), int(mrOk));
  EXPECT_EQ(Texto("select string_agg(cod || ':' || valcus::float8, ' ' order by cod) from mercador where cod <= 3"),
            QStringLiteral("1:23.5 2:10 3:5.49"));
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || valcus::float8, ' ' order by codmer) from hisvalcusmer"),
            QStringLiteral("1:23.5 3:5.49"));
}

// Average cost: 4 bought at 15.00 (no extra cost), cost 10.00, 6 in stock
// now: 13,33; with 2 in stock now (−2 before) the question, then the
// purchase cost, or "&Confirmar" disabled after "Não".
TEST_F(CustoCompraForm, CustoMedioComOEstoqueAntes) {
  UsaCusMed = true;
  Preparar("update pedent set valfre = 0; insert into itepeden (codped, codmer, qua, val) values (20, 1, 4, 15);"
           "update iteest set estest = 6 where codmer = 1");
  auto d = Dialogo();
  EXPECT_EQ(Celula(*d, 1, 4), QStringLiteral("13,33"));
  Preparar("update iteest set estest = 2 where codmer = 1");
  dialogos.EsperarMensagem("estava com estoque negativo antes da compra", 1);
  d = Dialogo();
  EXPECT_EQ(Celula(*d, 1, 4), QStringLiteral("15,00"));
  EXPECT_TRUE(d->bCon->isEnabled());
  dialogos.EsperarMensagem("estava com estoque negativo antes da compra", 2);
  d = Dialogo();
  EXPECT_FALSE(d->bCon->isEnabled());
  Preparar("update iteest set estest = -1 where codmer = 1");
  dialogos.EsperarMensagem("está negativo no estoque 3", 2);
  d = Dialogo();
  EXPECT_FALSE(d->bCon->isEnabled());
}

// From the purchase form: a purchase without items is refused; with items
// the dialog's OK marks the costs applied.
TEST_F(CustoCompraForm, PeloFormularioDaCompraMarcaOCustoAplicado) {
  auto f = std::make_unique<tcadPedEnt>();
  ASSERT_TRUE(f->p->Locate("cod", 20));
  ASSERT_TRUE(f->AlterarCusto1->isVisible() || !f->isVisible());
  dialogos.EsperarMensagem("Não existem itens para serem alterados", 1);
  f->AlterarCusto1->trigger();
  Preparar("insert into itepeden (codped, codmer, qua, val) values (20, 1, 10, 20)");
  dialogos.EsperarModal("TmovCusMerPedEnt", [](QWidget& w) {
    auto& d = dynamic_cast<TmovCusMerPedEnt&>(w);
    EXPECT_EQ(d.codped, 20);
    return int(mrCancel);
  });
  f->AlterarCusto1->trigger();
  EXPECT_EQ(Contar("select coalesce(aplcus, 0) from pedent where cod = 20"), 0);
  dialogos.EsperarModal("TmovCusMerPedEnt", [](QWidget&) { return int(mrOk); });
  f->AlterarCusto1->trigger();
  EXPECT_EQ(Contar("select aplcus from pedent where cod = 20"), 1);
  dialogos.EsperarMensagem("O custo já aplicado nessa compra, deseja aplicar novamente?", 2);
  f->AlterarCusto1->trigger();
}

// The recompute never ends: the wait stops at its 5 minutes.
TEST(EsperaRecalculoCusto, TerminaNoLimiteDoRelogio) {
  QDateTime agora(QDate(2026, 6, 1), QTime(10, 0));
  Relogio::DefinirAgora([&agora] { return agora; });
  int passos = 0;
  Relogio::DefinirDormir([&](int ms) { agora = agora.addMSecs(ms); });
  EXPECT_FALSE(EsperarRecalculoCustoCompra([] { return true; }, [&passos] { return ++passos > 0; }));
  EXPECT_EQ(passos, 1000);
  int restantes = 3;
  EXPECT_TRUE(EsperarRecalculoCustoCompra([&restantes] { return restantes-- > 0; }, {}));
  EXPECT_FALSE(EsperarRecalculoCustoCompra([] { return true; }, [] { return false; }));   // "Cancelar"
  Relogio::DefinirAgora({});
  Relogio::DefinirDormir({});
}
}  // namespace
