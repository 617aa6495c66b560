// test-label: db
// Report plug-ins: only the libraries the configuration lists are loaded,
// from the program folder; their reports hang under the named menu, open
// after the access check, and the main window's close takes the open report
// (and its library) away first.
#include "shell/relatorios_plugin.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/perfil.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"
#include "shell/encerramento.h"
#include "shell/etapas_inicio.h"
#include "shell/tique.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {
const char* const Propriedades[] = {"PluginTesteCarregadas", "PluginTesteRelatorios", "PluginTesteAplicacao",
                                    "PluginTesteSetOld"};

int Contagem(const char* nome) { return qApp->property(nome).toInt(); }
QStringList Carregadas() { return qApp->property("PluginTesteCarregadas").toStringList(); }

class RelatoriosPlugin : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    pasta = std::make_unique<PastaTeste>();
    for (const char* p : Propriedades) qApp->setProperty(p, QVariant());
    EtapasInicioAtuais() = {};
    pgAnterior = Pg;
    Pg.gCodUsuario = "1";
    ControlarAcesso = false;
    areaAnterior = AreaMdi();
    janela.setCentralWidget(area);
    DefinirAreaMdi(area);
    auto* barra = new QMenuBar(&janela);
    barra->setObjectName("MainMenu1");
    janela.setMenuBar(barra);
    CriarSubmenu(barra, "Financeiro1", "&Financeiro");
    relatorios = CriarSubmenu(barra->findChild<QMenu*>("Financeiro1"), "Relatrios1", "Re&latórios");
    CriarItem(relatorios, "MovimentaoBancria1", "Movimentação Bancária");
    CriarItem(barra, "Sair1", "&Sair");
    Copiar("libRelTeste.so");
    Listar("RelTeste", "Relatrios1");
  }
  void TearDown() override {
    FecharRelatorioPlugin(janela);
    DefinirAreaMdi(areaAnterior);
    EtapasInicioAtuais() = {};
    LiberarConsultasPermissao();
    ControlarAcesso = false;
    Pg = pgAnterior;
    for (const char* p : Propriedades) qApp->setProperty(p, QVariant());
    pasta.reset();
    BancoTeste::TearDown();
  }

  // The test library, under that name inside the program folder.
  void Copiar(const QString& relativo) {
    const QString destino = pasta->Arquivo(relativo);
    QDir().mkpath(QFileInfo(destino).path());
    ASSERT_TRUE(QFile::copy(PLUGIN_RELATORIO_TESTE, destino)) << destino.toStdString();
  }
  void Listar(const QString& biblioteca, const QString& menu) {
    TPerfil(pasta->Arquivo("ini/config.ini")).WriteString("PluginsRelatorio", biblioteca, menu);
  }
  QStringList Nomes(const QMenu& menu) const {
    QStringList nomes;
    for (const QAction* a : menu.actions()) nomes << a->objectName();
    return nomes;
  }
  QAction* Item(const QString& nome) { return janela.findChild<QAction*>(nome); }
  bool Carregada(const QString& arquivo) { return QLibrary(pasta->Arquivo(arquivo)).isLoaded(); }
  QString Log() {
    TPerfil log(pasta->Arquivo("ini/log.ini"));
    QStringList linhas;
    for (const QString& secao : log.ReadSections()) linhas << log.ReadSectionValues(secao);
    return linhas.join('\n');
  }
  // Opens the sales report through its menu item.
  QWidget* AbrirVendas() {
    CarregarDll(janela, "RelTeste", "Relatrios1");
    QAction* item = Item("mRelVendas_RelTeste");
    if (!item) return nullptr;
    item->trigger();
    for (QWidget* w : QApplication::allWidgets())
      if (w->objectName() == "fRelVendas") return w;
    return nullptr;
  }

  std::unique_ptr<PastaTeste> pasta;
  tPg pgAnterior;
  QMdiArea* areaAnterior = nullptr;
  QMainWindow janela;
  QMdiArea* area = new QMdiArea;
  QMenu* relatorios = nullptr;
};

TEST_F(RelatoriosPlugin, NaPartidaOsRelatoriosVemDepoisDoArquivoDeMenus) {
  // What Vcl.Menus.ini does at that step: here it hides every item.
  EtapasInicioAtuais().OcultarMenus = [](QMainWindow& j) {
    for (QAction* a : j.findChildren<QAction*>()) a->setVisible(false);
  };
  InstalarEtapasRelatoriosPlugin();
  ExecutarEtapa(EtapasInicioAtuais().OcultarMenus, janela);

  EXPECT_EQ(Nomes(*relatorios), (QStringList{"MovimentaoBancria1", "mRelVendas_RelTeste", "mRelLinha_RelTeste",
                                            "mRelEstoque_RelTeste"}));
  EXPECT_FALSE(Item("MovimentaoBancria1")->isVisible());
  struct Caso {
    const char* nome;
    const char* legenda;
    bool separador;
  };
  for (const Caso& c : {Caso{"mRelVendas_RelTeste", "Vendas do Mês", false}, Caso{"mRelLinha_RelTeste", "-", true},
                        Caso{"mRelEstoque_RelTeste", "Estoque Mínimo", false}}) {
    QAction* a = Item(c.nome);
    ASSERT_NE(a, nullptr) << c.nome;
    EXPECT_EQ(a->text(), QString::fromUtf8(c.legenda)) << c.nome;
    EXPECT_EQ(a->isSeparator(), c.separador) << c.nome;
    EXPECT_EQ(TemClique(a), !c.separador) << c.nome;
    EXPECT_TRUE(a->isVisible()) << c.nome;
  }
  EXPECT_EQ(Contagem("PluginTesteRelatorios"), 1);
  EXPECT_FALSE(Carregada("libRelTeste.so"));   // unloaded once the list is read
}

TEST_F(RelatoriosPlugin, SoCarregaBibliotecaListadaComNomeSimples) {
  struct Caso {
    const char* biblioteca;
    const char* arquivo;   // where its file would be
    bool listada;
  };
  const Caso casos[] = {
      {"Outra", "libOutra.so", false},
      {"Rel_Teste", "libRel_Teste.so", true},
      {"sub/RelTeste", "libsub/RelTeste.so", true},
      {"..", "lib...so", true},
      {"Relé", "libRelé.so", true},
      {"", "lib.so", true},
  };
  for (const Caso& c : casos) {
    const QString biblioteca = QString::fromUtf8(c.biblioteca);
    Copiar(QString::fromUtf8(c.arquivo));
    if (c.listada && !biblioteca.isEmpty()) Listar(biblioteca, "Relatrios1");
    CarregarDll(janela, biblioteca, "Relatrios1");
    EXPECT_EQ(relatorios->actions().size(), 1) << c.biblioteca;
    EXPECT_FALSE(Carregadas().contains(QFileInfo(QString::fromUtf8(c.arquivo)).fileName())) << c.biblioteca;
    if (!biblioteca.isEmpty()) {
      EXPECT_TRUE(Log().contains(biblioteca)) << c.biblioteca;
    }
  }
  EXPECT_EQ(Contagem("PluginTesteRelatorios"), 0);

  // The start-up goes through the same check, key by key.
  InstalarEtapasRelatoriosPlugin();
  ExecutarEtapa(EtapasInicioAtuais().OcultarMenus, janela);
  EXPECT_EQ(Contagem("PluginTesteRelatorios"), 1);   // RelTeste only
  EXPECT_EQ(relatorios->actions().size(), 4);
}

TEST_F(RelatoriosPlugin, MenuQueNaoExisteOuQueEUmComandoNaoRecebeNada) {
  for (const char* menu : {"NaoExiste", "Sair1", ""}) {
    CarregarDll(janela, "RelTeste", menu);
    EXPECT_EQ(Contagem("PluginTesteRelatorios"), 0) << menu;
  }
  EXPECT_EQ(janela.findChildren<QAction*>(QRegularExpression("^m.*_RelTeste$")).size(), 0);
}

TEST_F(RelatoriosPlugin, CliquePermitidoMostraOFormularioEOAvisoDeFechamentoEsquece) {
  QWidget* form = AbrirVendas();
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(area->subWindowList().size(), 1);
  EXPECT_EQ(area->subWindowList().first()->widget(), form);
  EXPECT_FALSE(form->isHidden());
  EXPECT_TRUE(qApp->property("PluginTesteAplicacao").toBool());
  EXPECT_TRUE(RelatorioPluginAberto(janela));
  EXPECT_TRUE(Carregada("libRelTeste.so"));   // stays loaded while the report is open

  QPointer<QWidget> vivo = form;
  form->close();   // the library calls the forget-procedure
  ASSERT_TRUE(vivo);   // still there: it is the procedure that forgot it
  EXPECT_FALSE(RelatorioPluginAberto(janela));
  EXPECT_FALSE(FecharRelatorioPlugin(janela));
  EXPECT_EQ(Contagem("PluginTesteSetOld"), 0);
}

TEST_F(RelatoriosPlugin, FuncaoQueABibliotecaNaoTemNaoFazNada) {
  CarregarDll(janela, "RelTeste", "Relatrios1");
  Item("mRelEstoque_RelTeste")->trigger();   // the test library has no RelEstoque
  EXPECT_TRUE(area->subWindowList().isEmpty());
  EXPECT_FALSE(RelatorioPluginAberto(janela));
  EXPECT_FALSE(Carregada("libRelTeste.so"));
}

TEST_F(RelatoriosPlugin, BibliotecaAusenteAvisaQueNaoPodeSerAcessada) {
  CarregarDll(janela, "RelTeste", "Relatrios1");
  ASSERT_TRUE(QFile::remove(pasta->Arquivo("libRelTeste.so")));
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Erro ao Abrir Relatório", 1);
  Item("mRelVendas_RelTeste")->trigger();
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos().front().texto, "Arquivo RelTeste.dll não pôde ser acessado");
  EXPECT_EQ(dialogos.Pedidos().front().figura, 1);
  EXPECT_TRUE(area->subWindowList().isEmpty());
  EXPECT_FALSE(RelatorioPluginAberto(janela));
}

TEST_F(RelatoriosPlugin, CliqueDeBibliotecaQueSaiuDaConfiguracaoNaoCarrega) {
  CarregarDll(janela, "RelTeste", "Relatrios1");
  TPerfil(pasta->Arquivo("ini/config.ini")).DeleteKey("PluginsRelatorio", "RelTeste");
  Item("mRelVendas_RelTeste")->trigger();   // no dialog: the seam fails the test on one
  EXPECT_TRUE(area->subWindowList().isEmpty());
  EXPECT_FALSE(Carregada("libRelTeste.so"));
  EXPECT_TRUE(Log().contains("RelTeste"));
}

TEST_F(RelatoriosPlugin, AChaveDeAcessoEAFuncaoSemAsTresPrimeirasLetras) {
  conexao->ExecSQL("insert into cadastro (cad, valdef, mod, des) values ('Vendas', 0, 'Relatórios', 'Vendas')");
  Pg.gCodUsuario = "5";
  ControlarAcesso = true;
  {
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Você não tem permissão", 1);
    EXPECT_EQ(AbrirVendas(), nullptr);
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_FALSE(RelatorioPluginAberto(janela));
  }
  conexao->ExecSQL("update cadastro set valdef = 1");
  LiberarConsultasPermissao();
  Item("mRelVendas_RelTeste")->trigger();
  EXPECT_EQ(area->subWindowList().size(), 1);
  EXPECT_TRUE(RelatorioPluginAberto(janela));
}

TEST_F(RelatoriosPlugin, FecharAJanelaPrincipalFechaPrimeiroORelatorio) {
  InstalarEncerramento(janela);
  auto* outro = new TForm;
  outro->ShowMdi(area);
  QPointer<QWidget> form = AbrirVendas();
  ASSERT_TRUE(form);
  janela.show();

  EXPECT_FALSE(janela.close());
  EXPECT_TRUE(janela.isVisible());
  EXPECT_FALSE(form);   // freed before its library went
  EXPECT_FALSE(RelatorioPluginAberto(janela));
  EXPECT_EQ(Contagem("PluginTesteSetOld"), 1);
  EXPECT_FALSE(Carregada("libRelTeste.so"));
  ASSERT_EQ(area->subWindowList().size(), 1);   // the other child window: the next close's
  EXPECT_EQ(area->subWindowList().first(), outro->SubJanela());

  EXPECT_FALSE(janela.close());
  EXPECT_TRUE(janela.isVisible());
  EXPECT_EQ(Contagem("PluginTesteSetOld"), 1);
  delete outro;
}

TEST_F(RelatoriosPlugin, FormularioForaDaAreaMdiEscondeOPainelInicial) {
  DefinirAreaMdi(nullptr);
  auto* painel = new QWidget(area->viewport());
  painel->setObjectName("Panel2");
  janela.show();
  ASSERT_TRUE(painel->isVisible());
  QWidget* form = AbrirVendas();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isWindow());
  DevolverPainelInicial(janela);
  EXPECT_FALSE(painel->isVisible());
  form->close();
  DevolverPainelInicial(janela);
  EXPECT_TRUE(painel->isVisible());
  delete form;   // a window of its own: nobody else frees it
}
}  // namespace
