// test-label: db
// From the main menu: the rows of the sections, units and detail lists
// show once the registers are registered, and a person renames a unit in
// the register the menu opens; the CFOP register finds a CFOP by its code
// and by its description through "Localizar".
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
#include "foundation/geral/auxiliar_campo_padrao.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/ui/auxiliar_campo.h"
#include "masterdata/taxes/cadcfo.h"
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

TEST_F(MenuCadastrosProduto, CfopEncontradoPeloLocalizarPorCodigoEDescricao) {
  RegistrarFormulariosImpostos();
  CriarMenuPrincipal(janela);
  // The field aids as the program's start-up installs them: the lookup form.
  const AuxiliaresCampo antes = InstalarAuxiliaresCampo({});
  InstalarAuxiliaresCampoPadrao();
  Exec("insert into cfo (cfo, desnotfis) values ('5102', 'Venda de mercadoria'), ('6102', 'Venda fora do estado'), "
       "('1102', 'Compra para revenda')");
  QAction* menu = nullptr;
  for (QAction* a : janela.findChildren<QAction*>())
    if (a->text().remove(u'&') == QStringLiteral("Código Fiscal da Operação e Prestação de Serviço (CFOP)")) menu = a;
  ASSERT_NE(menu, nullptr);
  // Each find entry: its caption, its key and the CFOP the lookup hands back.
  struct Caso { const char* legenda; Qt::Key tecla; const char* campo; const char* valor; const char* cfo; };
  const Caso casos[] = {{"CFO", Qt::Key_F5, "cfo", "6102", "6102"},
                        {"Descr. NF", Qt::Key_F6, "desnotfis", "Compra para revenda", "1102"}};
  dialogos.EsperarModal(QStringLiteral("cadCFO"), [&](QWidget& w) {
    auto& f = static_cast<tcadCFO&>(w);
    auto* localizar = f.findChild<QMenu*>(QStringLiteral("Localizar"));
    EXPECT_NE(localizar, nullptr);
    if (!localizar) return int(mrCancel);
    const QList<QAction*> entradas = localizar->actions();
    EXPECT_EQ(entradas.size(), 2);
    for (int i = 0; i < std::min<int>(2, static_cast<int>(entradas.size())); ++i) {
      const Caso& c = casos[i];
      EXPECT_EQ(entradas[i]->text().remove(u'&'), QString::fromUtf8(c.legenda));
      EXPECT_EQ(entradas[i]->shortcut(), QKeySequence(c.tecla));
      dialogos.EsperarModal(QStringLiteral("FinGer"), [&c](QWidget& b) {
        auto* busca = qobject_cast<TFinGer*>(&b);
        EXPECT_NE(busca, nullptr);
        if (!busca || !busca->DataSetAtual()) return int(mrCancel);
        EXPECT_TRUE(busca->DataSetAtual()->Locate(QString::fromUtf8(c.campo), QString::fromUtf8(c.valor)));
        return int(mrOk);
      });
      entradas[i]->trigger();
      EXPECT_EQ(f.p->FieldByName(QStringLiteral("CFO"))->AsString().trimmed(), QString::fromUtf8(c.cfo)) << c.legenda;
    }
    return int(mrOk);
  });
  menu->trigger();
  InstalarAuxiliaresCampo(antes);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
