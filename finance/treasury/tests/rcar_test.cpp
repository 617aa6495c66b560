// test-label: gui
// "Cartão" from the finance reports menu: the unreconciled card receipts of
// the chosen modality, net of the administrator's fee, grouped by the ticked
// order items.
#include <QPushButton>

#include "finance/treasury/reports/rcar.h"
#include "finance/treasury/tests/relatorios_tesouraria.h"
#include "foundation/ui/order.h"
#include "foundation/ui/radiogroup.h"

namespace {

class RelCarTeste : public RelatoriosTesouraria {
protected:
  void SetUp() override {
    RelatoriosTesouraria::SetUp();
    if (HasFatalFailure()) return;
    LayoutEmArquivo(QStringLiteral("RelCar.ini"));
    Preparar(QStringLiteral(
        "insert into banco (cod, ban, credeb, poradm) values (1, 'Banco do Brasil', null, 0),"
        "  (901, 'Visa', 'C', 2.5), (902, 'Master Débito', 'D', 3), (903, 'Elo', 'C', 1.75);"
        "insert into chrec (cod, codban, ch, vlr, datemi, datpre, con) values "
        "  (1, 901, 'AUT100', 100, '2026-12-01', '2026-12-31', 0),"
        "  (2, 903, 'AUT200', 80.40, '2026-12-01', '2026-12-31', 0),"
        "  (3, 901, 'AUT300', 250, '2026-12-03', '2027-01-02', 0),"
        "  (4, 901, 'AUT400', 999, '2026-12-03', '2027-01-02', 1),"
        "  (5, 902, 'AUT500', 60, '2026-12-04', '2026-12-05', 0),"
        "  (6, 1, '000123', 500, '2026-12-04', '2026-12-20', 0)"));
  }
  TRelCar* Abrir() { return AbrirPeloMenu<TRelCar>(QStringLiteral("Re&latórios"), QStringLiteral("Cartão")); }
};

// No filter: the credit receipts not reconciled, never a cheque.
TEST_F(RelCarTeste, CreditoSemGrupos) {
  TRelCar* f = Abrir();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Relatório de Cartão de Crédito"));
  EXPECT_EQ(f->rgModalidade->ItemIndex(), 0);
  CompararComDourado(Imprimir([&] { f->bConsultar->click(); }), Dourado("relcar_credito.txt"));
}

// "Bandeira" then "Data Emissão" ticked: groups by brand, then by date.
TEST_F(RelCarTeste, GruposPorBandeiraEData) {
  TRelCar* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->lbOrd->setCurrentRow(3);
  for (int i = 0; i < 3; ++i) f->lbOrd->MoverParaCima();
  f->lbOrd->SetChecked(0, true);
  f->lbOrd->SetChecked(2, true);
  CompararComDourado(Imprimir([&] { f->bConsultar->click(); }), Dourado("relcar_grupos.txt"));
}

TEST_F(RelCarTeste, DebitoSoAsBandeirasDeDebito) {
  TRelCar* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->rgModalidade->SetItemIndex(1);
  const QString texto = QString::fromUtf8(Imprimir([&] { f->bConsultar->click(); }));
  EXPECT_TRUE(texto.contains(QStringLiteral("AUT500")));
  EXPECT_FALSE(texto.contains(QStringLiteral("AUT100")));
  EXPECT_TRUE(texto.contains(QStringLiteral("Modalidade: D")));
}
}  // namespace
