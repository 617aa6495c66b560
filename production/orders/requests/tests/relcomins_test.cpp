// test-label: db
// "Comercial > Relatórios > Compra de Insumos" as a person uses it: the
// started requests listed by date, a double click computing the inputs to
// buy, a digit typed on the grid asking the quantity to buy; and the same
// form from the request's "Relação para Compras", which needs the right.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "business/grade_celulas.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "production/orders/registro.h"
#include "production/orders/requests/cadpedpro.h"
#include "production/orders/requests/relcomins.h"
#include "production/orders/requests/tests/banco_pedido.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class ComprasInsumosForm : public PedidoBanco {
protected:
  void SetUp() override {
    PedidoBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tRelComIns"))) RegistrarFormulariosProducao();
    pgAnterior_ = Pg;
    Pg.gCodUsuario = QStringLiteral("1");
    Pg.gUsuario = QStringLiteral("ANA");
    conexao->ExecSQL("insert into usuario (cod, usu) values (1, 'ANA') on conflict do nothing");
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    relatorioFresco = Texto("select coalesce(valdef::text, '') from cadastro where lower(cad) = 'relcomins'");
    conexao->ExecSQL("update cadastro set valdef = 1 where lower(cad) in ('relcomins', 'cadpedpro')");
    LiberarConsultasPermissao();
    Preparar("insert into pedpro (cod, datpedpro, obs, sit) values (7, '2026-03-09', 'Inverno', 1), "
             "(8, '2026-03-01', 'Verão', 1), (9, '2026-02-01', 'Aberto', 0), (10, '2026-01-01', 'Fechado', 2)");
    conexao->ExecSQL("update commer set qua = 4 where codmermas = 11");
    EXPECT_EQ(InserirMercadoriasPedido(7, {{11, Decimal(2)}}, Decimal(45)), QString());
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    Pg = pgAnterior_;
    PedidoBanco::TearDown();
  }
  static QStringList Pedidos(const tRelComIns& f) {
    QStringList s;
    for (int i = 0; i < f.lbPed->count(); ++i) s << f.lbPed->item(i)->text();
    return s;
  }
  static QString Linha(const tRelComIns& f, int r) {
    QStringList s;
    for (int c : {ColunaCompra::Referencia, ColunaCompra::Necessidade, ColunaCompra::Estoque, ColunaCompra::Minimo,
                  ColunaCompra::Sugestao, ColunaCompra::TotCompra})
      s << Celula(f.sg, r, c).trimmed();
    return s.join(u' ');
  }

  DialogosRoteiro dialogos;
  QString relatorioFresco;

private:
  decltype(Pg) pgAnterior_;
};

TEST_F(ComprasInsumosForm, AStartedRequestDoubleClickedListsItsInputsToBuy) {
  AbrirPeloMenuPrincipal({"Comercial", "Relatórios", "Compra de Insumos"}, [&](QMdiArea& area) {
    ASSERT_EQ(area.subWindowList().size(), 1);
    auto* f = qobject_cast<tRelComIns*>(area.subWindowList().first()->widget());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Pedidos(*f), QStringList({"0008\t01/03/2026\tVerão", "0007\t09/03/2026\tInverno"}));
    EXPECT_FALSE(f->bImp->isVisibleTo(f));
    EXPECT_EQ(f->sg->horizontalHeaderItem(ColunaCompra::TotCompra)->text(), "Qtde a Comprar");
    EXPECT_TRUE(f->sg->isColumnHidden(ColunaCompra::TipoSecao));
    f->Calcular(0);
    EXPECT_EQ(f->sg->rowCount(), 0);
    emit f->lbPed->itemDoubleClicked(f->lbPed->item(1));
    ASSERT_EQ(f->sg->rowCount(), 1);
    EXPECT_EQ(Linha(*f, 0), "TEC 8,00000 10,000 5,000 3,000 3,000");
    // A digit asks the quantity, starting from the digit typed.
    f->sg->setCurrentCell(0, ColunaCompra::Referencia);
    dialogos.EsperarValor("Quantidade", 1, "7,5");
    QTest::keyClick(f->sg, Qt::Key_4);
    EXPECT_EQ(Linha(*f, 0), "TEC 8,00000 10,000 5,000 3,000 7,500");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
}

TEST_F(ComprasInsumosForm, TheRequestOpensItOnlyWithTheRight) {
  EXPECT_NE(relatorioFresco, "1");
  AbrirPeloMenuPrincipal({"Produção", "Pedido de Produção"}, [&](QMdiArea& area) {
    auto* f = qobject_cast<TcadPedPro*>(area.subWindowList().first()->widget());
    ASSERT_NE(f, nullptr);
    dialogos.EsperarModal("RelComIns", [](QWidget& w) {
      EXPECT_EQ(static_cast<tRelComIns&>(w).lbPed->count(), 2);
      return int(mrCancel);
    });
    f->RelacaoCompras1->trigger();
    conexao->ExecSQL("update cadastro set valdef = 0 where lower(cad) = 'relcomins'");
    LiberarConsultasPermissao();
    dialogos.EsperarMensagem("Você não tem permissão", 1);
    f->RelacaoCompras1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
}

}  // namespace
