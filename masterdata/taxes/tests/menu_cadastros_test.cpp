// test-label: db
// From the main menu: the rows of the sections, units and detail lists
// show once the registers are registered, and a person renames a unit in
// the register the menu opens.
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ui/form.h"
#include "masterdata/products/tests/banco_produtos.h"
#include "foundation/ui/dbedit.h"
#include "masterdata/taxes/cadunimed.h"
#include "masterdata/taxes/registro.h"
#include "shell/tests/janela_despachante.h"
#include "shell/menu_principal.h"

namespace {

class MenuCadastrosProduto : public BancoProdutos, public JanelaDespachante {
protected:
  void SetUp() override {
    BancoProdutos::SetUp();
    if (HasFatalFailure()) return;
    MontarJanela();
  }
  void TearDown() override {
    DesmontarJanela();
    BancoProdutos::TearDown();
  }
  QAction* Acao(const QString& nome) const {
    if (auto* m = janela.findChild<QMenu*>(nome)) return m->menuAction();
    return janela.findChild<QAction*>(nome);
  }

};

TEST_F(MenuCadastrosProduto, LinhasAparecemEAUnidadeRenomeadaChegaAosProdutos) {
  RegistrarFormulariosImpostos();
  CriarMenuPrincipal(janela);
  for (const char* nome : {"UnidadedeMedida1", "Insumos2", "DetalhesdasMercadorias1"}) {
    ASSERT_NE(Acao(nome), nullptr) << nome;
    EXPECT_TRUE(Acao(nome)->isVisible()) << nome;
  }
  Exec("insert into unimed (unimed, des) values ('PC', 'Peça')");
  Exec("insert into mercador (cod, codbar, mer, uni) values (1, '10', 'Parafuso', 'PC')");
  Acao("UnidadedeMedida1")->trigger();
  ASSERT_EQ(area->subWindowList().size(), 1);
  auto* f = qobject_cast<tcadUniMed*>(area->subWindowList().first()->widget());
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("UniMed", "PC"));
  f->nav->Edit();
  f->eUniMed->selectAll();
  QTest::keyClicks(f->eUniMed, "UN");
  f->nav->Post();
  EXPECT_EQ(Texto("select trim(uni) from mercador where cod = 1"), "UN");
}

}  // namespace
