// test-label: gui
// The user's shortcut buttons from \ini\Atalhos.ini over a fixture menu.
#include "shell/atalhos.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "foundation/componente.h"
#include "foundation/ini/perfil.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {
const QString Arquivo = "\\ini\\Atalhos.ini";

class AtalhosTeste : public ::testing::Test {
protected:
  void SetUp() override {
    usuario = Pg.gCodUsuario;
    Pg.gCodUsuario = "3";
    Relogio::DefinirDormir([this](int ms) { esperas << ms; });
    // The menu: Cadastros > &Produtos, Clientes, (hidden), (disabled),
    // Relatórios > &Vendas; Financeiro > vendas1 (same name, other case).
    QMenuBar* barra = janela.menuBar();
    QMenu* cadastros = CriarSubmenu(barra, "Cadastros", "&Cadastros");
    Item(cadastros, "Mercadoria1", "&Produtos");
    Item(cadastros, "Clientes1", "Clie&ntes");
    CriarSeparador(cadastros);
    Item(cadastros, "Oculto1", "Oculto")->setVisible(false);
    Item(cadastros, "Desabilitado1", "Desabilitado")->setEnabled(false);
    QMenu* relatorios = CriarSubmenu(cadastros, "Relatorios1", "&Relatórios");
    Item(relatorios, "Vendas1", "&Vendas");
    QMenu* financeiro = CriarSubmenu(barra, "Financeiro1", "&Financeiro");
    Item(financeiro, "vendas1", "Vendas do caixa");
    CriarSubmenu(barra, "Escondido", "&Escondido")->menuAction()->setVisible(false);
    pMen = new QWidget(&janela);
    pMen->setObjectName("pMen");
    pMen->setGeometry(0, 30, 146, 600);
    janela.resize(800, 700);
    janela.show();
    atalhos = new TAtalhos(janela, *pMen);
  }
  void TearDown() override {
    Relogio::DefinirDormir({});
    Pg.gCodUsuario = usuario;
  }
  QAction* Item(QMenu* menu, const QString& nome, const QString& legenda) {
    QAction* a = CriarItem(menu, nome, legenda);
    QObject::connect(a, &QAction::triggered, [this, nome] { executados << nome; });
    return a;
  }
  void Gravar(const QString& secao, const QString& chave, const QString& valor) {
    TPerfil(Arquivo).WriteString(secao, chave, valor);
  }
  void Atalho(const QString& legenda, const QString& item) {
    Gravar("atalhos.3", legenda, "");
    Gravar("atalhos.3." + legenda, "Item", item);
    Gravar("atalhos.3." + legenda, "Caption", legenda);
  }
  QList<QToolButton*> Botoes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QToolButton*> r;
    for (QToolButton* b : pMen->findChildren<QToolButton*>())
      if (Tag(b) == 10) r << b;
    return r;
  }
  QList<QLabel*> Rotulos() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QLabel*> r;
    for (QLabel* l : pMen->findChildren<QLabel*>())
      if (Tag(l) == 10) r << l;
    return r;
  }
  QStringList Dicas() {
    QStringList d;
    for (QToolButton* b : Botoes()) d << b->toolTip();
    return d;
  }

  PastaTeste pasta;
  QString usuario;
  QMainWindow janela;
  QWidget* pMen;
  TAtalhos* atalhos;
  QStringList executados;
  QList<int> esperas;
};

TEST_F(AtalhosTeste, DesenhaUmBotaoEUmRotuloPorAtalhoNaOrdemDoArquivo) {
  Atalho("Produtos", "Mercadoria1");
  Atalho("Relatório de vendas por vendedor e por região", "Vendas1");
  atalhos->CriarAtalhos();
  const QList<QToolButton*> botoes = Botoes();
  const QList<QLabel*> rotulos = Rotulos();
  ASSERT_EQ(botoes.size(), 2);
  ASSERT_EQ(rotulos.size(), 2);
  EXPECT_EQ(botoes[0]->toolTip(), "Produtos");
  EXPECT_EQ(botoes[0]->geometry(), QRect(8, 70, 130, 40));
  EXPECT_EQ(botoes[1]->geometry(), QRect(8, 110, 130, 40));
  EXPECT_TRUE(botoes[0]->autoRaise());
  EXPECT_EQ(rotulos[0]->text(), "Produtos");
  const int meiaLinha = QFontMetrics(rotulos[0]->font()).height() / 2;
  EXPECT_EQ(rotulos[0]->geometry(), QRect(11, 73 + meiaLinha, 124, 34));   // one line: centred down
  EXPECT_EQ(rotulos[1]->geometry(), QRect(11, 113, 124, 34));              // wraps
  EXPECT_TRUE(rotulos[0]->wordWrap());
  EXPECT_TRUE(rotulos[0]->font().bold());
  EXPECT_EQ(rotulos[0]->font().family(), "Arial");

  atalhos->CriarAtalhos();   // drawn again, never twice
  EXPECT_EQ(Botoes().size(), 2);
  Pg.gCodUsuario.clear();    // nobody logged in: none
  atalhos->CriarAtalhos();
  EXPECT_TRUE(Botoes().isEmpty());
  EXPECT_TRUE(Rotulos().isEmpty());
}

TEST_F(AtalhosTeste, MercadoriaPassaAProdutoNoProximoDesenho) {
  Atalho("Mercadoria", "Mercadoria1");
  atalhos->CriarAtalhos();
  EXPECT_EQ(Rotulos().front()->text(), "Mercadoria");
  EXPECT_EQ(TPerfil(Arquivo).ReadString("atalhos.3.Mercadoria", "Caption"), "Produto");
  atalhos->CriarAtalhos();
  EXPECT_EQ(Rotulos().front()->text(), "Produto");
  EXPECT_EQ(Botoes().front()->toolTip(), "Mercadoria");
}

TEST_F(AtalhosTeste, CliqueExecutaOItemPeloNomeEmTodasAsOcorrencias) {
  Atalho("Produtos", "MERCADORIA1");
  Atalho("Vendas", "Vendas1");
  Atalho("Sumiu", "ItemQueNaoExisteMais");
  atalhos->CriarAtalhos();
  QList<QToolButton*> botoes = Botoes();
  botoes[0]->click();
  EXPECT_EQ(executados, QStringList{"Mercadoria1"});
  EXPECT_TRUE(botoes[0]->isEnabled());
  EXPECT_EQ(esperas, QList<int>{50});
  executados.clear();
  botoes[1]->click();   // two leaves named Vendas1 and vendas1: both run, in menu order
  EXPECT_EQ(executados, (QStringList{"Vendas1", "vendas1"}));
  executados.clear();
  botoes[2]->click();
  EXPECT_TRUE(executados.isEmpty());
  EXPECT_TRUE(botoes[2]->isEnabled());
}

TEST_F(AtalhosTeste, BotaoVoltaAHabilitarMesmoQuandoOItemFalha) {
  auto* falha = CriarItem(janela.menuBar()->findChild<QMenu*>("Cadastros"), "Falha1", "Falha");
  QObject::connect(falha, &QAction::triggered, [] { throw std::runtime_error("erro do comando"); });
  Atalho("Falha", "Falha1");
  atalhos->CriarAtalhos();
  QToolButton* b = Botoes().front();
  EXPECT_THROW(atalhos->AtalhoClick(b), std::runtime_error);
  EXPECT_TRUE(b->isEnabled());
}

TEST_F(AtalhosTeste, CriarMostraOMenuUmaVezECadaCliqueCriaUmAtalho) {
  QStringList raizes;
  auto criar = [&](bool clicar) {
    DialogosRoteiro dialogos;
    dialogos.EsperarModal("", [&](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), "Clique nos itens que deseja criar o atalho");
      QTreeWidget* tv = atalhos->tvAta();
      EXPECT_EQ(tv->window(), &w);
      raizes.clear();
      for (int i = 0; i < tv->topLevelItemCount(); ++i) raizes << tv->topLevelItem(i)->text(0);
      if (!clicar) return int(mrCancel);
      QTreeWidgetItem* cadastros = tv->topLevelItem(0);
      QStringList filhos;
      for (int i = 0; i < cadastros->childCount(); ++i) filhos << cadastros->child(i)->text(0);
      EXPECT_EQ(filhos, (QStringList{"Produtos", "Clientes", "Relatórios"}));
      tv->expandAll();
      for (QTreeWidgetItem* no : {cadastros->child(0), cadastros->child(2)->child(0), cadastros->child(2),
                                  cadastros->child(0)}) {
        QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, tv->visualItemRect(no).center());
      }
      EXPECT_EQ(Botoes().size(), 2);   // drawn while the dialog stays open
      return int(mrCancel);
    });
    atalhos->Inserir1Click();
  };
  criar(true);
  EXPECT_EQ(raizes, (QStringList{"Cadastros", "Financeiro"}));
  TPerfil ini(Arquivo);
  EXPECT_EQ(ini.ReadSection("atalhos.3"), (QStringList{"Produtos", "Vendas"}));   // written once each
  EXPECT_EQ(ini.ReadString("atalhos.3.Produtos", "Item"), "Mercadoria1");
  EXPECT_EQ(ini.ReadString("atalhos.3.Produtos", "Caption"), "Produtos");
  EXPECT_EQ(ini.ReadString("atalhos.3.Vendas", "Item"), "Vendas1");
  EXPECT_EQ(atalhos->tvAta()->parentWidget(), &janela);
  EXPECT_TRUE(atalhos->tvAta()->isHidden());
  criar(false);   // the second time shows the menu once too
  EXPECT_EQ(raizes, (QStringList{"Cadastros", "Financeiro"}));
}

TEST_F(AtalhosTeste, ExcluirApagaOAtalhoClicadoUmaVez) {
  Atalho("Produtos", "Mercadoria1");
  Atalho("Clientes", "Clientes1");
  atalhos->CriarAtalhos();
  auto* proprio = new QToolButton(pMen);   // a button of the panel that is no shortcut
  int cliquesProprios = 0;
  QObject::connect(proprio, &QToolButton::clicked, [&] { ++cliquesProprios; });
  {
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Clique no atalho que deseja excluir", 1);
    atalhos->ExcluirAtalhos1Click();
  }
  proprio->click();
  EXPECT_EQ(cliquesProprios, 1);
  EXPECT_EQ(Dicas(), (QStringList{"Produtos", "Clientes"}));
  Botoes()[1]->click();
  EXPECT_TRUE(executados.isEmpty());
  EXPECT_EQ(Dicas(), QStringList{"Produtos"});
  TPerfil ini(Arquivo);
  EXPECT_EQ(ini.ReadSection("atalhos.3"), QStringList{"Produtos"});
  EXPECT_FALSE(ini.SectionExists("atalhos.3.Clientes"));
  Botoes()[0]->click();   // the delete mode ended with the redraw
  EXPECT_EQ(executados, QStringList{"Mercadoria1"});
  EXPECT_EQ(Dicas(), QStringList{"Produtos"});
}
}  // namespace
