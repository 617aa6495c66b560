// test-label: db
// The register a lookup asks for opens at the main window's next tick, once,
// and hands the chosen value back when it closes; names outside the table
// open the table menu's entry "mi" + name.
#include "shell/cadastro_pedido.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/cadastro_pesquisa.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "shell/despachante.h"
#include "shell/estado_janela.h"
#include "shell/menu_principal.h"
#include "shell/menu_principal_itens.h"
#include "shell/temporizadores.h"
#include "shell/tests/janela_despachante.h"
#include "testsupport/banco_cadastro_teste.h"
#include "testsupport/cadastro_teste.h"
#include "testsupport/dialogos_roteiro.h"

namespace {
TEST(ItemCadastroPedido, TabelaDasAbreviacoes) {
  struct Caso {
    const char* abreviacao;
    const char* caminho;  // the main-menu row that opens it
    const char* classe;
  };
  const Caso casos[] = {
      {"FOR", "&Cadastros|&Fornecedores", "tcadFor"},
      {"forneced", "&Cadastros|&Fornecedores", "tcadFor"},
      {"cli", "&Cadastros|&Clientes", "tcadCliGen"},
      {"CLIENTE", "&Cadastros|&Clientes", "tcadCliGen"},
      {"CAT", "&Cadastros|Outros Cadastros (Tipos)|C&ategoria", "tcadCat"},
      {"Cc", "&Cadastros|C&onta Corrente", "tcadCC"},
      {"TIPCC", "&Cadastros|Outros Cadastros (Tipos)|C&onta Corrente", "tcadTipCC"},
      {"TIPPAG", "&Cadastros|Outros Cadastros (Tipos)|&Pagamentos", "tcadTipPag"},
      {"TIPREC", "&Cadastros|Outros Cadastros (Tipos)|&Recebimento", "tcadTipRec"},
      {"BAN", "&Cadastros|Outros Cadastros (Tipos)|&Banco", "tcadBan"},
      {"SECMER", "&Cadastros|Outros Cadastros (Tipos)|Seção de Mercadorias/Insumos", "tcadTipIns"},
      {"VEN", "&Cadastros|F&uncionário/Vendedor", "tcadVen"},
      {" Mer ", "&Cadastros|Produtos", "tcadMer"},
      {"PLACON", "&Cadastros|Plano de Contas", "tcadPlaCon"},
      {"CENCUS", "&Cadastros|Centro de Custo", "tcadCenCus"},
      {"CID", nullptr, ""},
      {"cadteste", nullptr, ""},
  };
  for (const Caso& c : casos) {
    const ItemMenuPrincipal* item = ItemCadastroPedido(c.abreviacao);
    EXPECT_STREQ(item ? item->caminho : nullptr, c.caminho) << c.abreviacao;
    EXPECT_STREQ(item ? item->classe : "", c.classe) << c.abreviacao;
  }
}

// A lookup asking for "MER" gets the product register as the menu's
// "Produtos" opens it: modal, products (MerIns "M"), its caption.
TEST(CadastroPedidoMenu, MerAbreProdutos) {
  RegistrarFormulario("tcadMer", [](QWidget* dono) -> TForm* { return new TForm(dono); });
  const tPg pgAnterior = Pg;
  Pg = tPg{};
  Pg.gCodUsuario = "1";  // access control off: every check grants
  QMainWindow janela;
  CriarMenuPrincipal(janela);
  QString merIns, titulo;
  DialogosRoteiro dialogos;
  dialogos.EsperarModal("", [&](QWidget& w) {
    merIns = w.property("MerIns").toString();
    titulo = w.windowTitle();
    return 2;
  });
  Pg.gAbrirQuem = "mer";
  AbrirCadastroPedido(janela);
  EXPECT_TRUE(Pg.gTentouAbrir);
  EXPECT_EQ(merIns, "M");
  EXPECT_EQ(titulo, "Cadastro de Produtos");
  Pg = pgAnterior;
}

class CadastroPedido : public BancoCadastroTeste, protected JanelaDespachante {
protected:
  void SetUp() override {
    BancoCadastroTeste::SetUp();  // user "1", access control off: every check grants
    if (HasFatalFailure()) return;
    conexao->ExecSQL("insert into cadteste (nom, cid) values ('ANA', 'X')");
    RegistrarFormulario<tcadTeste>("tcadCliGen");
    MontarJanela();
    temporizadores = new TemporizadoresJanela(janela);
    temporizadores->Timer1->stop();  // the test ticks itself
    InstalarCadastroDaPesquisa(janela);
  }
  void TearDown() override {
    DesmontarJanela();
    DefinirCadastroDaPesquisa(nullptr);
    BancoCadastroTeste::TearDown();
  }
  // What the lookup's "Inserir" writes before the main window acts.
  void PedirInsercao(const QString& quem, const QString& campo, const QString& valor) {
    Pg.gAbrirQuem = quem;
    Pg.gAbrirInserir = true;
    Pg.gCampoProcurado = campo;
    Pg.gValorProcurado = valor;
    Pg.gTentouAbrir = false;
    Pg.gFechouCadastro = false;
  }
  int Filhas() const { return area->subWindowList().size(); }

  TemporizadoresJanela* temporizadores = nullptr;
};

TEST_F(CadastroPedido, TiqueAbreOCadastroEDevolveOValor) {
  PedirInsercao("cli", "nom", "MARIA");
  temporizadores->Timer1Timer();
  ASSERT_EQ(Filhas(), 1);
  EXPECT_TRUE(Pg.gTentouAbrir);
  auto* f = qobject_cast<tcadTeste*>(area->subWindowList().first()->widget());
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->p->State(), TDataSetState::dsInsert);
  EXPECT_EQ(f->p->FieldByName("nom")->AsString().trimmed(), "MARIA");

  f->p->FieldByName("nom")->SetAsString("MARIA SILVA");  // the person completes the name
  f->p->Post();
  ASSERT_TRUE(f->Close());
  QApplication::processEvents();
  EXPECT_TRUE(Pg.gFechouCadastro);
  EXPECT_EQ(Pg.gValorProcurado.trimmed(), "MARIA SILVA");
}

TEST_F(CadastroPedido, SegundoTiqueNaoAbreDeNovo) {
  PedirInsercao("CLIENTE", "nom", "ZE");
  temporizadores->Timer1Timer();
  ASSERT_EQ(Filhas(), 1);
  Pg.gAbrirQuem = "CLI";  // a second request while gTentouAbrir stays set
  temporizadores->Timer1Timer();
  EXPECT_EQ(Filhas(), 1);
}

TEST_F(CadastroPedido, AbreviacaoForaDaTabelaUsaEntradaDoMenuDeTabelas) {
  auto* entrada = janela.menuBar()->addAction("Cidades");
  entrada->setObjectName("miCIDADE");
  int disparos = 0;
  QObject::connect(entrada, &QAction::triggered, [&] { ++disparos; });
  Pg.gAbrirQuem = "cid";
  temporizadores->Timer1Timer();
  EXPECT_EQ(disparos, 1);
  temporizadores->Timer1Timer();
  EXPECT_EQ(disparos, 1);

  Pg.gAbrirQuem = "semmenu";  // no entry, nothing opens and nothing fails
  Pg.gTentouAbrir = false;
  temporizadores->Timer1Timer();
  EXPECT_TRUE(Pg.gTentouAbrir);
  EXPECT_EQ(Filhas(), 0);
}

TEST_F(CadastroPedido, PesquisaSabeQueCadastroAtende) {
  auto* entrada = janela.menuBar()->addAction("Cidades");
  entrada->setObjectName("miCIDADE");
  EXPECT_EQ(ChaveCadastroDaPesquisa("cli"), "cadCliGen");
  EXPECT_EQ(ChaveCadastroDaPesquisa("FOR"), "");  // tcadFor is not built
  EXPECT_EQ(ChaveCadastroDaPesquisa("cid"), "cadcidade");
  EXPECT_EQ(ChaveCadastroDaPesquisa("outra"), "");
}
}  // namespace
