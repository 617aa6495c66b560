// test-label: gui
// The main menu built from its table: captions and how each item opens,
// items hidden while their form does not exist (also against
// Vcl.Menus.ini), and an item opening its form through the dispatcher.
#include "shell/menu_principal.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/registro.h"
#include "shell/despachante.h"
#include "shell/dicionario_inicio.h"
#include "shell/etapas_inicio.h"
#include "shell/menu_principal_acoes.h"
#include "shell/menu_principal_itens.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/menu_teste.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/pasta_teste.h"

namespace {
class tFormTeste : public TForm {
  Q_OBJECT
public:
  using TForm::TForm;
};

// One fixture class stands for every registered form; it remembers the
// class it was created as.
void Registrar(const char* classe) {
  RegistrarFormulario(classe, [classe](QWidget* dono) -> TForm* {
    auto* f = new tFormTeste(dono);
    f->setProperty("ClasseRegistrada", QString::fromUtf8(classe));
    return f;
  });
}

const ItemMenuPrincipal* Item(const QString& caminho) {
  for (const auto& i : ItensMenuPrincipal())
    if (QString::fromUtf8(i.caminho) == caminho) return &i;
  return nullptr;
}

class MenuPrincipalTeste : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Registrar("tcadFor");
    Registrar("tcadVen");
    Registrar("tcadMer");
    Registrar("tcadPedSai");
  }
  void SetUp() override {
    pgAnterior = Pg;
    Pg.gCodUsuario = "1";  // with access control off, every check grants
    areaAnterior = AreaMdi();
    janela.setCentralWidget(area);
    DefinirAreaMdi(area);
    despachante = std::make_unique<Despachante>(janela);
    barra = CriarMenuPrincipal(janela);
  }
  void TearDown() override {
    for (TForm* f : FormulariosDaAplicacao()) delete f;
    despachante.reset();
    DefinirAreaMdi(areaAnterior);
    DefinirMovimentaCaixa(true);
    Pg = pgAnterior;
  }
  QAction* Acao(const QString& nome) const {
    if (auto* m = janela.findChild<QMenu*>(nome)) return m->menuAction();
    return janela.findChild<QAction*>(nome);
  }
  bool Visivel(const QString& nome) const {
    QAction* a = Acao(nome);
    EXPECT_NE(a, nullptr) << nome.toStdString();
    return a && a->isVisible();
  }
  void EscreverMenusIni(const QByteArray& linhas) {
    QFile f(QDir(PastaSistema).filePath("ini/Vcl.Menus.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(linhas);
  }

  PastaTeste pasta;
  tPg pgAnterior;
  QMdiArea* areaAnterior = nullptr;
  QMainWindow janela;
  QMdiArea* area = new QMdiArea;
  std::unique_ptr<Despachante> despachante;
  QMenuBar* barra = nullptr;
};
}  // namespace

TEST(ItensMenuPrincipal, TopLevelMenusInOrder) {
  QStringList topo;
  for (const auto& i : ItensMenuPrincipal()) {
    const QString c = QString::fromUtf8(i.caminho);
    if (!c.contains('|')) topo << QString::fromUtf8(i.nome) + "=" + c;
  }
  EXPECT_EQ(topo, QStringList({"Configuraes1=C&onfigurações", "Cadastros=&Cadastros", "Vendas1=Co&mercial",
                               "Faturamento=Fa&turamento", "MenFis=Fiscal", "Financeiro1=&Financeiro",
                               "Producao=&Produção", "Hotel1=&Hotel", "Academia2=&Academia/Escola",
                               "Utilitrios1=&Utilitários", "Sair1=&Sair"}));
}

TEST(ItensMenuPrincipal, RowsSayHowEachItemOpens) {
  struct Caso {
    const char* caminho;
    Abertura como;
    const char* classe;
    const char* chave;
    const char* atalho;
    unsigned marcas;
  };
  const Caso casos[] = {
      {"&Cadastros|&Clientes", Abertura::Despachante, "tcadCliGen", "", "Ctrl+C", 0},
      {"&Cadastros|Produtos", Abertura::ModalChave, "tcadMer", "cadMer", "Ctrl+P", 0},
      {"&Cadastros|Insumos", Abertura::ModalChave, "tcadMer", "cadInsumo", "", 0},
      {"&Cadastros|Outros Cadastros (Tipos)|&Pagamentos", Abertura::Modal, "tcadTipPag", "", "", Oculto},
      {"Co&mercial|Vendas", Abertura::Despachante, "tcadPedSai", "", "Ctrl+V", Portao | Estoque},
      {"Co&mercial|Acerto de Consignado (Fecha Movimento)", Abertura::ModalChave, "tmovVenCon", "movVenCon",
       "Ctrl+Shift+S", Portao},
      {"Co&mercial|Devolução de Compras", Abertura::Despachante, "tcadDevCom", "", "", Portao},
      {"&Produção|Requisição de Materiais", Abertura::Modal, "tcadReqMat", "", "", 0},
      {"C&onfigurações|Duplicata|Posições", Abertura::ModalArea, "tGetConImp", "CadRec.ConImpDup", "", 0},
      {"Fa&turamento|Emitir Nota Fiscal", Abertura::Janela, "tCadNotFis", "CadNotFis", "", 0},
      {"&Financeiro|Receitas (Contas a &Receber)", Abertura::ModalChave, "TcadRec", "cadrec", "Ctrl+R", 0},
      {"&Utilitários|Trocar de empresa", Abertura::Comando, "TrocarEmpresa", "", "F8", 0},
      {"&Utilitários|Enviar Recado", Abertura::Comando, "EnviarRecado", "", "", 0},
      {"&Utilitários|Outros Utilitários|Fechar Todos Terminais", Abertura::Comando, "FecharTerminais", "", "", 0},
      {"&Utilitários|Outros Utilitários|Alterar Banco de Dados|Alterar/Criar/Excluir Campo", Abertura::ModalChave,
       "TmovCriCam", "movCriCam", "", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caminho);
    const ItemMenuPrincipal* i = Item(QString::fromUtf8(c.caminho));
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->como, c.como);
    EXPECT_STREQ(i->classe, c.classe);
    EXPECT_STREQ(i->chave, c.chave);
    EXPECT_STREQ(i->atalho, c.atalho);
    EXPECT_EQ(i->marcas, c.marcas);
  }
  EXPECT_STREQ(Item("Co&mercial|Vendas")->gemeo, "NfeNew");
  EXPECT_STREQ(Item("Co&mercial|Vendas")->classeGemea, "tcadPedSaiNew");
  EXPECT_STREQ(Item("C&onfigurações|Nota Fiscal|Posições")->recusa, "Não pode Configurar");
  const ItemMenuPrincipal* estorno = Item("&Financeiro|Estorno de Duplicata Descontada");
  ASSERT_NE(estorno, nullptr);
  EXPECT_EQ(estorno->como, Abertura::ModalArea);
  EXPECT_STREQ(estorno->chaveAntes, "cadrec");   // the register's key first, then the right
  EXPECT_STREQ(estorno->chave, "CadRec.Est");
  EXPECT_STREQ(estorno->recusa, "Não pode estornar");
}

// Commands whose work belongs to parts of the program not in this build
// stay hidden; the ones this program has show.
TEST(ItensMenuPrincipal, CommandsOfThisProgramAreAvailableTheOthersNot) {
  const struct {
    const char* caminho;
    bool disponivel;
  } casos[] = {
      {"&Financeiro|Cheques Devolvidos|Emitidos", true},
      {"&Utilitários|Limpar Fila de Impressão", true},
      {"&Utilitários|Outros Utilitários|Alterar Banco de Dados|Mover Banco de Dados", true},
      {"&Academia/Escola|Exportar para Internet", true},
      {"&Utilitários|Backup", false},
      {"&Utilitários|Executar SQL", false},
      {"&Financeiro|Receber Conta", false},
      {"&Utilitários|Outros Utilitários|Importação de Venda|Reenviar Venda", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caminho);
    const ItemMenuPrincipal* i = Item(QString::fromUtf8(c.caminho));
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(ItemDisponivel(*i), c.disponivel);
  }
}

// Every item of the menu, with its shortcut, as the list of the menu has
// them (shell/tests/dados/menu_principal.txt): a row dropped, a caption
// changed or a shortcut lost shows here.
TEST(ItensMenuPrincipal, EveryItemOfTheMenuListWithItsShortcut) {
  QFile arquivo(PastaTeste::Fontes() + "/shell/tests/dados/menu_principal.txt");
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly | QIODevice::Text));
  QStringList esperados;
  for (const QString& linha : QString::fromUtf8(arquivo.readAll()).split('\n'))
    if (!linha.isEmpty() && !linha.startsWith('#')) esperados << linha;
  QStringList tabela;
  for (const auto& i : ItensMenuPrincipal())
    if (i.como != Abertura::Submenu && i.como != Abertura::Separador)
      tabela << QString::fromUtf8(i.caminho) + '\t' + QString::fromUtf8(i.atalho);
  for (const QString& e : esperados) EXPECT_TRUE(tabela.contains(e)) << "falta: " << e.toStdString();
  for (const QString& t : tabela) EXPECT_TRUE(esperados.contains(t)) << "a mais: " << t.toStdString();
  EXPECT_EQ(tabela.size(), esperados.size());
}

TEST_F(MenuPrincipalTeste, BuildsTheBarWithNamedComponents) {
  EXPECT_EQ(barra->objectName(), "MainMenu1");
  EXPECT_EQ(janela.menuBar(), barra);
  auto* tipos = janela.findChild<QMenu*>("Tipos1");
  ASSERT_NE(tipos, nullptr);
  EXPECT_EQ(tipos->title(), "Outros Cadastros (Tipos)");
  EXPECT_EQ(tipos->parent(), janela.findChild<QMenu*>("Cadastros"));
  QAction* clientes = Acao("Clientes1");
  ASSERT_NE(clientes, nullptr);
  EXPECT_EQ(clientes->text(), "&Clientes");
  EXPECT_EQ(clientes->shortcut(), QKeySequence("Ctrl+C"));
  EXPECT_EQ(Dica(clientes), "Cadastro de Clientes");
  EXPECT_EQ(Dica(tipos), "Cadastro de tipos de débitos e créditos");
  // The accounts' financial position is the bank statement report's hint.
  QAction* movimentacao = AcaoDoMenu(*barra, {"Financeiro", "Relatórios", "Movimentação Bancária"});
  ASSERT_NE(movimentacao, nullptr);
  EXPECT_EQ(movimentacao->statusTip(), "Posição financeira das contas corrente");
  QAction* contaCorrente = AcaoDoMenu(*barra, {"Financeiro", "Relatórios", "Conta Corrente"});
  ASSERT_NE(contaCorrente, nullptr);
  EXPECT_EQ(Dica(contaCorrente), "");
  // Captions repeated in other menus still give distinct component names.
  EXPECT_NE(Acao("Relatorios1"), nullptr);
  EXPECT_NE(Acao("Relatorios2"), nullptr);
}

TEST_F(MenuPrincipalTeste, ItemsOfUnbuiltFormsAreHiddenAndAppearOnceRegistered) {
  EXPECT_TRUE(Visivel("Fornecedores1"));
  EXPECT_FALSE(Visivel("Clientes1"));        // tcadCliGen not built
  EXPECT_FALSE(Visivel("Hotel1"));           // nothing in it exists
  EXPECT_FALSE(Visivel("Tipos1"));
  EXPECT_TRUE(Visivel("Cadastros"));
  EXPECT_TRUE(Visivel("Calculadora1"));      // a command of this program

  Registrar("tcadBan");
  emit janela.findChild<QMenu*>("Cadastros")->aboutToShow();  // the filter runs again as a menu opens
  EXPECT_TRUE(Visivel("Banco1"));
  EXPECT_TRUE(Visivel("Tipos1"));
  EXPECT_FALSE(Visivel("Pagamentos1"));      // hidden by design, not by the filter
}

TEST_F(MenuPrincipalTeste, MenusIniNeverShowsAnItemWithoutItsForm) {
  EscreverMenusIni("Cadastros\nCadastros|Clientes\ncadastros|fornecedores\nUtilitários\nUtilitários|Calculadora\n");
  OcultarMenus(*barra);
  EXPECT_TRUE(Visivel("Cadastros"));
  EXPECT_TRUE(Visivel("Fornecedores1"));     // lines compare without regard to case
  EXPECT_FALSE(Visivel("Clientes1"));        // listed, but its form does not exist
  EXPECT_FALSE(Visivel("Vendedor1"));  // built, but not listed
  EXPECT_FALSE(Acao("Vendedor1")->isEnabled());
  EXPECT_TRUE(Visivel("Calculadora1"));
  EXPECT_FALSE(Visivel("Configuraes1"));
}

TEST_F(MenuPrincipalTeste, MenusIniListingAChildButNotItsParentHidesTheMenu) {
  EscreverMenusIni("Cadastros|Fornecedores\n");
  OcultarMenus(*barra);
  EXPECT_FALSE(Visivel("Cadastros"));
  EXPECT_TRUE(Acao("Fornecedores1")->isEnabled());
}

TEST_F(MenuPrincipalTeste, StartUpHookAppliesMenusIni) {
  const EtapasInicio anteriores = EtapasInicioAtuais();
  InstalarEtapasMenuPrincipal();
  EscreverMenusIni("Cadastros\nCadastros|Fornecedores\n");
  ExecutarEtapa(EtapasInicioAtuais().OcultarMenus, janela);
  EtapasInicioAtuais() = anteriores;
  EXPECT_TRUE(Visivel("Fornecedores1"));
  EXPECT_FALSE(Visivel("Utilitrios1"));
}

TEST_F(MenuPrincipalTeste, RemoteSupportShowsOnlyConfiguredInstalledPrograms) {
  EXPECT_FALSE(Visivel("VNC1"));
  EXPECT_FALSE(Visivel("IniciarSuporteRemoto1"));
  QFile programa(QDir(PastaSistema).filePath("suporte"));
  ASSERT_TRUE(programa.open(QIODevice::WriteOnly));
  programa.close();
  GravarValorIni(ResolverCaminho("\\ini\\config.ini"), "SuporteRemoto", "VNC", "suporte");
  GravarValorIni(ResolverCaminho("\\ini\\config.ini"), "SuporteRemoto", "Ammyy", "nao_instalado");
  FiltrarItensSemFormulario(*barra);
  EXPECT_TRUE(Visivel("VNC1"));
  EXPECT_TRUE(Visivel("IniciarSuporteRemoto1"));
  EXPECT_FALSE(Visivel("Ammyy1"));  // configured, but not there: nothing is downloaded
  EXPECT_FALSE(Visivel("TeamViewer1"));
}

TEST_F(MenuPrincipalTeste, WithoutMenusIniOnlyTheFilterActs) {
  Acao("Clientes1")->setVisible(true);  // as the module table may do
  OcultarMenus(*barra);
  EXPECT_FALSE(Visivel("Clientes1"));
  EXPECT_TRUE(Visivel("Fornecedores1"));
  EXPECT_TRUE(Visivel("Configuraes1"));
}

TEST_F(MenuPrincipalTeste, AnItemOpensItsFormThroughTheDispatcher) {
  Acao("Fornecedores1")->trigger();
  ASSERT_EQ(area->subWindowList().size(), 1);
  EXPECT_EQ(area->subWindowList().first()->widget()->property("ClasseRegistrada").toString(), "tcadFor");
}

TEST_F(MenuPrincipalTeste, ModalItemSetsItsFieldsBeforeShowing) {
  QString classe, merIns, titulo;
  DialogosRoteiro dialogos;
  dialogos.EsperarModal("FormTeste", [&](QWidget& w) {
    classe = w.property("ClasseRegistrada").toString();
    merIns = w.property("MerIns").toString();
    titulo = w.windowTitle();
    return 2;
  });
  Acao("Mercadoria1")->trigger();
  EXPECT_EQ(classe, "tcadMer");
  EXPECT_EQ(merIns, "M");
  EXPECT_EQ(titulo, "Cadastro de Produtos");
}

TEST_F(MenuPrincipalTeste, ReturnedIssuedChequesAreNotReadyYet) {
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Rotina em desenvolvimento", 1);
  Acao("Emitidos1")->trigger();
  EXPECT_TRUE(area->subWindowList().isEmpty());
}

// The calculator and the calendar of the menu are the stand-alone ones of
// the global keys, never a field's modal aid.
TEST_F(MenuPrincipalTeste, CalculatorAndCalendarOpenStandAlone) {
  DialogosRoteiro dialogos;   // a modal one would be an unscripted dialog
  for (const char* nome : {"Calculadora1", "Calendario1"}) {
    SCOPED_TRACE(nome);
    const QWidgetList antes = QApplication::topLevelWidgets();
    Acao(nome)->trigger();
    QWidget* aberto = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!antes.contains(w) && w->isVisible()) aberto = w;
    ASSERT_NE(aberto, nullptr);
    EXPECT_FALSE(aberto->isModal());
    delete aberto;
  }
  EXPECT_TRUE(dialogos.Pedidos().empty());
}

TEST_F(MenuPrincipalTeste, SalesByAgreementWarnsThenOpensItsReport) {
  EXPECT_FALSE(ItemDisponivel(*Item("Co&mercial|&Relatórios|Vendas por Convênio")));   // no report yet
  Registrar("tRelVenCon");
  QAction* item = Acao("VendasporConvnio1");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(ItemDisponivel(*Item("Co&mercial|&Relatórios|Vendas por Convênio")));
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Esse recurso será desativado, se vc utiliza esse recurso favor avisar ao suporte", 1);
  item->trigger();
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos()[0].titulo, "Recurso será desativado");
  EXPECT_EQ(dialogos.Pedidos()[0].figura, 4);
  ASSERT_EQ(area->subWindowList().size(), 1);
  EXPECT_EQ(area->subWindowList().first()->widget()->property("ClasseRegistrada").toString(), "tRelVenCon");
}

// Vcl.Menus.ini is an INI file of the installation: Windows-1252.
TEST_F(MenuPrincipalTeste, MenusIniIsReadAsWindows1252) {
  EscreverMenusIni("Utilit\xe1rios\r\nUtilit\xe1rios|Calculadora\r\n");
  OcultarMenus(*barra);
  EXPECT_TRUE(Visivel("Utilitrios1"));
  EXPECT_TRUE(Visivel("Calculadora1"));
  EXPECT_FALSE(Visivel("Cadastros"));
}

TEST_F(MenuPrincipalTeste, ClosedCashGateOpensNothing) {
  DefinirMovimentaCaixa(false);
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Caixa anterior não foi exportado", 1);
  Acao("Orcamento1")->trigger();
  EXPECT_TRUE(area->subWindowList().isEmpty());
}

#include "menu_principal_test.moc"

// Registers and reports on tables made later (by a module or a corrective
// routine) stay hidden until the dictionary declares every table they need,
// whatever the case of the names.
TEST_F(MenuPrincipalTeste, RowsNeedingTablesShowOnlyOnceTheDictionaryDeclaresThemAll) {
  Registrar("TRelAge");
  Registrar("tCadPat");
  Registrar("TCadPesVol");
  const struct {
    const char* caminho;
    const char* tabelasIncompletas;
    const char* tabelasCompletas;
  } casos[] = {
      {"Co&mercial|&Relatórios|Agendamentos", "agenda\niteage\nmercador", "agenda\niteage\nmercador\nCLIENTE"},
      {"&Cadastros|Outros Cadastros (Tipos)|Patrimônio", "mercador\npat\npropat", "mercador\npat\npropat\nprosecmer"},
      {"Fa&turamento|Configuração|Estados com Peso e Volume Obrigatório", "Estado", "Estado\nPESVOLOBR"},
  };
  auto escreverDicionario = [](const char* tabelas) {
    QFile f(ResolverCaminho("\\ini\\tabelas.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray texto = "[tabelas]\r\n";
    for (const QByteArray& t : QByteArray(tabelas).split('\n')) texto += t + "=" + t + "\r\n";
    f.write(texto);
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caminho);
    const ItemMenuPrincipal* i = Item(QString::fromUtf8(c.caminho));
    ASSERT_NE(i, nullptr);
    QFile::remove(ResolverCaminho("\\ini\\tabelas.ini"));
    EXPECT_FALSE(ItemDisponivel(*i));   // no dictionary at all
    escreverDicionario(c.tabelasIncompletas);
    EXPECT_FALSE(ItemDisponivel(*i));
    escreverDicionario(c.tabelasCompletas);
    EXPECT_TRUE(ItemDisponivel(*i));
  }
  // The menu itself follows as it opens.
  FiltrarItensSemFormulario(*barra);
  EXPECT_FALSE(Visivel("Agendamentos1"));
  escreverDicionario("agenda\niteage\nmercador\ncliente\nestado\npesvolobr");
  emit janela.findChild<QMenu*>("Vendas1")->aboutToShow();
  EXPECT_TRUE(Visivel("Agendamentos1"));
}

// The shipped dictionary, merged as at start-up, declares what the agenda
// report, the scale export, the receivables by base month and the
// reservation import need; the reservation import also needs the
// production module's reservation tables.
TEST_F(MenuPrincipalTeste, ShippedDictionaryDeclaresWhatItsUtilityRowsNeed) {
  Registrar("TRelAge");
  const auto item = [](const char* fim) -> const ItemMenuPrincipal* {
    for (const auto& i : ItensMenuPrincipal())
      if (QString::fromUtf8(i.caminho).endsWith(QString::fromUtf8(fim))) return &i;
    return nullptr;
  };
  const struct {
    bool producao;
    const char* caminho;
    bool disponivel;
  } casos[] = {
      {true, "|&Relatórios|Agendamentos", true},
      {true, "|Velínto Alimentos|Exporta Balança", true},
      {true, "|Gerar Contas a Receber pelo Mês Base", true},
      {true, "|Pomaruk|Importar Reserva", true},
      {false, "|Pomaruk|Importar Reserva", false},
      {false, "|Gerar Contas a Receber pelo Mês Base", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caminho);
    ModulosTeste modulos;
    modulos->Financeiro = modulos->Vendas = true;
    modulos->Producao = c.producao;
    QFile::remove(ResolverCaminho("\\ini\\tabelas.ini"));
    IncorporarPartesDicionario([](const QString&) {}, [](const QString&) {});
    const ItemMenuPrincipal* i = item(c.caminho);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(ItemDisponivel(*i), c.disponivel);
  }
}
