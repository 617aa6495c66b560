// test-label: db
// "Utilitários > Documentos Cupom Fiscal > Redução Z": shown only on a
// workstation whose cash desk has a fiscal-printer port; it asks before
// anything and then issues the pending reduction on the (simulated) printer.
#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "foundation/ini/caminho.h"
#include "foundation/ini/perfil.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "platform/impressora_fiscal.h"
#include "shell/menu_principal.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

class ReducaoZMenu : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    pgAnterior = Pg;
    Pg.gCodUsuario = "1";
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 10), QTime(9, 0)); });
    barra = CriarMenuPrincipal(janela);
  }
  void TearDown() override {
    PortaImpressoraFiscal.clear();
    Relogio::DefinirAgora({});
    Pg = pgAnterior;
    BancoTeste::TearDown();
  }
  QAction* ItemReducaoZ() {
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == "Redução Z") return a;
    return nullptr;
  }
  static void Memoria(const QString& chave, const QString& valor) {
    ImpressoraFiscalSimulada dispositivo("COM2");   // lays out its folder
    TPerfil(ImpressoraFiscalSimulada::ArquivoMemoria("COM2")).WriteString("Memoria", chave, valor);
  }
  static QByteArray Diario() {
    QFile f(ResolverCaminho(ImpressoraFiscalSimulada::ArquivoDiario("COM2")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  PastaTeste pasta;
  tPg pgAnterior;
  QMainWindow janela;
  QMenuBar* barra = nullptr;
};

TEST_F(ReducaoZMenu, SoComPortaDaImpressoraFiscal) {
  FiltrarItensSemFormulario(*barra);
  ASSERT_NE(ItemReducaoZ(), nullptr);
  EXPECT_FALSE(ItemReducaoZ()->isVisible());
  PortaImpressoraFiscal = "COM2";
  FiltrarItensSemFormulario(*barra);
  EXPECT_TRUE(ItemReducaoZ()->isVisible());
}

TEST_F(ReducaoZMenu, PerguntaEEmiteAPendente) {
  PortaImpressoraFiscal = "COM2";
  FiltrarItensSemFormulario(*barra);
  Memoria("DataMovimento", "090626");
  Memoria("UltimaReducao", "080626");
  {
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Deseja Continuar?", 2);
    ItemReducaoZ()->trigger();
    EXPECT_EQ(dialogos.Pedidos().front().titulo, "Redução Z.");
  }
  EXPECT_TRUE(Diario().isEmpty());
  {
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Deseja Continuar?", 1);
    ItemReducaoZ()->trigger();
  }
  EXPECT_EQ(Diario(), "=== REDUCAO Z - 10/06/2026 09:00:00 ===\n");
  Memoria("DataMovimento", "100626");   // a sale after the reduction
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Deseja Continuar?", 1);
  dialogos.EsperarMensagem("Redução Z já foi emitida neste dia", 1);
  ItemReducaoZ()->trigger();
  EXPECT_EQ(Diario(), "=== REDUCAO Z - 10/06/2026 09:00:00 ===\n");
}
}  // namespace
