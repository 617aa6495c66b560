#pragma once
// The ground of the sales order form's tests: the parties database, the
// item dialog and the sales forms registered, the sales module on, stock
// location 3, seller 1 and the shipped rights catalogue; stock location
// and modules put back at the end.
#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QString>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

#include "business/gbd.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "masterdata/parties/tests/banco_parceiros.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/cadpedsainew.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/despachante.h"
#include "shell/menu_principal.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"

// "Comercial > Vendas" of the main menu, in a main window of its own, as a
// person opens it; acao runs on the form it opened (the test fails when none
// did), then every form is closed and the previous area put back.
template <class F = tcadPedSai>
void AbrirVendasPeloMenu(const std::function<void(F&)>& acao) {
  QMainWindow janela;
  auto* area = new QMdiArea;
  QMdiArea* anterior = AreaMdi();
  janela.setCentralWidget(area);
  DefinirAreaMdi(area);
  {
    Despachante despachante(janela);
    CriarMenuPrincipal(janela);
    QAction* vendas = janela.findChild<QAction*>("Orcamento1");
    EXPECT_NE(vendas, nullptr);
    if (vendas) {
      EXPECT_TRUE(vendas->isVisible());
      vendas->trigger();
    }
    EXPECT_EQ(area->subWindowList().size(), 1);
    F* f = area->subWindowList().isEmpty() ? nullptr : qobject_cast<F*>(area->subWindowList().first()->widget());
    EXPECT_NE(f, nullptr);
    if (f) acao(*f);
    for (TForm* form : FormulariosDaAplicacao()) delete form;
  }
  DefinirAreaMdi(anterior);
}

class FormVendaTeste : public BancoParceiros {
protected:
  void SetUp() override {
    BancoParceiros::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosEntradaItens();
    RegistrarFormulariosVenda();
    modulos = std::make_unique<ModulosTeste>();
    (*modulos)->Vendas = true;
    CodEstoqueAtual = 3;
    UsarGBD = false;
    CategoriaAtual = 0;
    Pg.gCodVendedor = "1";
    SemearCatalogoPermissoes(LinhasPermissao());
  }
  void TearDown() override {
    modulos.reset();
    CodEstoqueAtual = 0;
    BancoParceiros::TearDown();
  }
  // The newer form as the main menu opens it (NfeNew "1"), on the sale.
  void NaVendaNova(int cod, const std::function<void(tcadPedSaiNew&)>& acao) {
    GravarTabelaConfig("NfeNew", "1");
    MudarDireito("CadPedSai", 1);
    AbrirVendasPeloMenu<tcadPedSaiNew>([&](tcadPedSaiNew& f) {
      f.p->Locate("cod", cod);
      f.dspDataChange();
      acao(f);
    });
  }
  // The form (the older one unless told) on the sale, as the list shows it.
  template <class F = tcadPedSai>
  std::unique_ptr<F> Abrir(int cod) {
    auto f = std::make_unique<F>();
    f->p->Locate("cod", cod);
    f->dspDataChange();
    return f;
  }

  std::unique_ptr<ModulosTeste> modulos;
  DialogosRoteiro dialogos;
};
