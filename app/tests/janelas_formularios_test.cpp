// test-label: db
// Windows inside the main area, and windows opened from other windows.
#include "app/tests/janelas_teste.h"

namespace {

TEST_F(JanelasAbertasPeloMenu, FormulariosMdiCabemNaArea) {
  Iniciar();
  const QSize area = janela->Area()->viewport()->size();
  Item({"Cadastros", "Unidade de Medida"})->trigger();
  Processar();
  QMdiSubWindow* pequeno = Filha("tcadUniMed");
  ASSERT_NE(pequeno, nullptr);
  EXPECT_FALSE(pequeno->isMaximized());
  EXPECT_EQ(pequeno->pos(), QPoint(0, 0));
  EXPECT_GE(pequeno->widget()->width(), pequeno->widget()->sizeHint().width());
  EXPECT_LE(pequeno->width(), area.width());
  EXPECT_LE(pequeno->height(), area.height());

  DialogosRoteiro roteiro;   // the sale form opens without a question
  Item({"Comercial", "Vendas"})->trigger();
  Processar();
  QMdiSubWindow* venda = Filha("tcadPedSai");
  ASSERT_NE(venda, nullptr);
  EXPECT_TRUE(venda->isMaximized());
  EXPECT_EQ(venda->size(), area);
  venda->close();
  pequeno->close();
  Processar();
}

// The invoice form's model dialog closed: told once, and the form closes
// with it; the program goes on.
TEST_F(JanelasAbertasPeloMenu, FecharOModeloDaNotaFechaANota) {
  Iniciar();
  for (const char* item : {"Emitir Nota Fiscal", "Lançar Nota Fiscal Recebida"}) {
    SCOPED_TRACE(item);
    {
      DialogosRoteiro roteiro;
      roteiro.EsperarModal("fModNotFis", [](QWidget& w) {
        w.close();   // the window's close button
        return int(mrCancel);
      });
      roteiro.EsperarMensagem("Você deve escolher um modelo de nota fiscal.", 1);
      Item({"Faturamento", QString::fromUtf8(item)})->trigger();
      Processar();
    }
    EXPECT_EQ(Filha("tCadNotFis"), nullptr);
    EXPECT_TRUE(janela->isVisible());
  }
}

// The bank statement opens on the accounts' lookup; cancelled, the form
// closes itself and the program goes on.
TEST_F(JanelasAbertasPeloMenu, ExtratoDeContaAbreAPesquisaDeContas) {
  Iniciar();
  QString titulo;
  {
    DialogosRoteiro roteiro;
    roteiro.EsperarModal("FinGer", [&](QWidget& w) {
      titulo = w.windowTitle();
      return int(mrCancel);
    });
    // With no account chosen the form closes itself on its first tick.
    roteiro.EsperarModal("TmovBan", [](QWidget& w) {
      w.show();
      Processar();
      return int(mrCancel);
    });
    Item({"Financeiro", "Extrato de Conta Corrente (Movimentação Bancária)"})->trigger();
    Processar();
  }
  EXPECT_EQ(titulo, QStringLiteral("Encontrar Contas Correntes"));
  EXPECT_TRUE(janela->isVisible());
}

}  // namespace
