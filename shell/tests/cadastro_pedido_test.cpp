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
#include "shell/temporizadores.h"
#include "testsupport/banco_teste.h"
#include "testsupport/cadastro_teste.h"
#include "testsupport/pasta_teste.h"

namespace {
TEST(ClasseCadastroPedido, TabelaDasAbreviacoes) {
  const std::pair<const char*, const char*> casos[] = {
      {"FOR", "tcadFor"},   {"forneced", "tcadFor"},     {"cli", "tcadCliGen"}, {"CLIENTE", "tcadCliGen"},
      {"CAT", "tcadCat"},   {"TIPCC", "tcadTipCC"},      {"TIPPAG", "tcadTipPag"}, {"TIPREC", "tcadTipRec"},
      {"BAN", "tcadBan"},   {"SECMER", "tcadTipIns"},    {"VEN", "tcadVen"},    {"Mer", "tcadMer"},
      {"PLACON", "tcadPlaCon"}, {"CENCUS", "tcadCenCus"}, {"CID", ""},          {"cadteste", ""},
  };
  for (const auto& [abreviacao, classe] : casos)
    EXPECT_EQ(ClasseCadastroPedido(abreviacao), QString::fromLatin1(classe)) << abreviacao;
}

class CadastroPedido : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    pasta = std::make_unique<PastaTeste>();
    CriarTabelaCadTeste(*conexao);
    GravarDicionarioCadTeste();
    conexao->ExecSQL("insert into cadteste (nom, cid) values ('ANA', 'X')");
    RegistrarFormulario<tcadTeste>("tcadCliGen");
    pgAnterior = Pg;
    Pg = tPg{};
    Pg.gCodUsuario = "1";  // access control off: every check grants
    areaAnterior = AreaMdi();
    janela.setCentralWidget(area);
    DefinirAreaMdi(area);
    despachante = std::make_unique<Despachante>(janela);
    temporizadores = new TemporizadoresJanela(janela);
    temporizadores->Timer1->stop();  // the test ticks itself
    InstalarCadastroDaPesquisa(janela);
  }
  void TearDown() override {
    for (TForm* f : FormulariosDaAplicacao()) delete f;
    DefinirCadastroDaPesquisa(nullptr);
    despachante.reset();
    DefinirAreaMdi(areaAnterior);
    Pg = pgAnterior;
    pasta.reset();
    BancoTeste::TearDown();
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

  std::unique_ptr<PastaTeste> pasta;
  tPg pgAnterior;
  QMdiArea* areaAnterior = nullptr;
  QMainWindow janela;
  QMdiArea* area = new QMdiArea;
  std::unique_ptr<Despachante> despachante;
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
