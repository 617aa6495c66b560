// test-label: db
// "Comercial > Relatórios > Itens Comprados" by a user who holds it, with
// colours and sizes on: two purchases of one reference, colour and unit
// value merge into one line, a second unit value makes a second line under
// one "Totais da Ref.:", the sale values when asked, the size summary, and
// nothing when no item matches.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "foundation/geral/edit_find.h"
#include "foundation/relogio.h"
#include "purchasing/reports/ritecom.h"
#include "purchasing/reports/tests/relatorio_compras_teste.h"

namespace {

// Purchase 21 brings CAM in P at 100 again (merged with purchase 20) and
// CAM in M at 60 (a line of its own).
class RelIteComTeste : public RelatorioComprasTeste {
protected:
  void SetUp() override {
    RelatorioComprasTeste::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into itepeden (codped, codmer, qua, val) values (21, 3, 1, 60), (21, 1, 3, 100)");
  }
  QByteArray Consultar(const std::function<void(trelIteCom&)>& filtros, bool imprime = true) {
    return RelatorioComprasTeste::Consultar<trelIteCom>(QStringLiteral("Itens Comprados"), filtros, imprime);
  }
};

TEST_F(RelIteComTeste, PorReferenciaComTamanhosETotaisDaReferencia) {
  CompararComDourado(Consultar([](trelIteCom& f) {
                       EXPECT_EQ(f.windowTitle(), "Relatório de Itens Comprados");
                       f.rbReferencia->setChecked(true);
                       f.eCodFor->EditCodigo()->setText("7");
                     }),
                     Dourado("relitecom_referencia.txt"));
}

TEST_F(RelIteComTeste, ComValorDeVenda) {
  CompararComDourado(Consultar([](trelIteCom& f) { f.cbVisValVen->setChecked(true); }), Dourado("relitecom_venda.txt"));
}

TEST_F(RelIteComTeste, NadaCombinaNadaImprime) {
  EXPECT_TRUE(Consultar([](trelIteCom& f) { f.eCodMer->EditCodigo()->setText("X' or '1'='1"); }, false).isEmpty());
}

TEST_F(RelIteComTeste, MaximizadoComHoraEDataNaBarra) {
  Consultar(
      [](trelIteCom& f) {
        EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
        f.Timer1Timer();
        EXPECT_EQ(f.lHora->text(), "10:30");
        EXPECT_EQ(f.lData->text(), "15-12-26");
        EXPECT_EQ(f.Timer1->interval(), 300);
        f.eCodFor->EditCodigo()->setText("9");
      },
      false);
}

}  // namespace
