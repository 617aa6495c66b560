// test-label: db
// The standard menu of a record form, built from a fixture dictionary, and
// its commands: navigation, order, find, close.
#include "foundation/geral/menu_padrao.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "foundation/componente.h"
#include "foundation/erros.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/tests/formulario_cadastro_base.h"
#include "foundation/ui/aplicacao.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/menu_principal.h"

namespace {
class MenuPadraoTeste : public FormularioCadastroBase {};

QMenu* Menu(const QObject& f, const char* nome) { return Componente<QMenu>(&f, nome); }
QAction* Item(const QObject& f, const char* nome) { return Componente<QAction>(&f, nome); }

// A form without a data source: a main menu with a designed "Cadastro"
// (its own Novo1) and a designed Fechar1 with a handler of its own.
class tFormSemDados : public TForm {
public:
  tFormSemDados() {
    setObjectName("movSemDados");
    QMenuBar* barra = MenuPrincipal(*this);
    QMenu* cadastro = CriarSubmenu(barra, "Cadastro1", "&Cadastro");
    novo = CriarItem(cadastro, "Novo1", "&Novo");
    AoClicar(novo, [this] { ++cliquesNovo; });
    fechar = CriarItem(barra, "Fechar1", "&Sair");
    AoClicar(fechar, [this] { ++cliquesFechar; });
    PrepararFormulario(*this);
  }
  QAction* novo;
  QAction* fechar;
  int cliquesNovo = 0;
  int cliquesFechar = 0;
};
}  // namespace

TEST_F(MenuPadraoTeste, BuiltFromTheDictionary) {
  Gravar("\\ini\\find.ini", "cadteste", "sql", "select * from cadteste");
  Gravar("\\ini\\find.ini", "cadteste", "indice", "cadteste.cid;nom");
  tcadTeste f;
  EXPECT_EQ(f.Caption(), "Cadastro de Teste");
  EXPECT_EQ(Nomes(f.MainMenu1), (QStringList{"Cadastro1", "Localizar", "miOrdem", "relatorios", "Fechar1"}));
  EXPECT_EQ(Nomes(Menu(f, "Cadastro1")), (QStringList{"Anterior1", "PRXIMO1", "-", "Novo1", "ALTERAR1", "CONFIRMAR1",
                                                     "-", "EXCLUIR1", "-", "CANCELAR1", "-", "Fechar2"}));
  struct {
    const char* item;
    QKeySequence atalho;
  } atalhos[] = {
      {"Anterior1", QKeySequence(Qt::CTRL | Qt::Key_Left)},
      {"PRXIMO1", QKeySequence(Qt::CTRL | Qt::Key_Right)},
      {"Novo1", QKeySequence(Qt::CTRL | Qt::Key_Insert)},
      {"ALTERAR1", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Return)},
      {"CONFIRMAR1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return)},
      {"EXCLUIR1", QKeySequence(Qt::CTRL | Qt::Key_Delete)},
      {"CANCELAR1", QKeySequence()},
  };
  for (const auto& a : atalhos) EXPECT_EQ(Item(f, a.item)->shortcut(), a.atalho) << a.item;
  EXPECT_EQ(Item(f, "PRXIMO1")->text(), "&Próximo");

  // Find: the dictionary's entries with value 1, then the lookup's fields.
  QMenu* localizar = Menu(f, "Localizar");
  EXPECT_EQ(Nomes(localizar), (QStringList{"Localizarcod", "Localizarnom", "Localizarcid"}));
  EXPECT_TRUE(localizar->menuAction()->isVisible());
  const QList<QAction*> busca = localizar->actions();
  EXPECT_EQ(busca[0]->text(), "Código");
  EXPECT_EQ(busca[2]->text(), "Cidade");
  EXPECT_EQ(busca[0]->shortcut(), QKeySequence(Qt::Key_F5));
  EXPECT_EQ(busca[2]->shortcut(), QKeySequence(Qt::Key_F7));
  EXPECT_EQ(Dica(busca[1]), "nom,cadteste|");
  EXPECT_EQ(Dica(busca[2]), "cid,cadteste|");

  // Orders: values 1 and 2; the table's present order checked.
  QMenu* ordem = Menu(f, "miOrdem");
  EXPECT_EQ(Nomes(ordem), (QStringList{"miOrdemcod", "miOrdemnom", "miOrdemcid"}));
  EXPECT_EQ(f.p->IndexFieldNames(), "cod");
  for (QAction* a : ordem->actions()) {
    EXPECT_EQ(Tag(a), 1);
    EXPECT_EQ(a->isChecked(), a->objectName() == "miOrdemcod") << a->objectName().toStdString();
  }
  EXPECT_EQ(ordem->actions()[2]->text(), "Cidade");
  EXPECT_EQ(Dica(ordem->actions()[1]), "nom|");
}

// A key of several fields reads as their captions, in "Ordem" and in
// "Localizar" alike, never as the key's names.
TEST_F(MenuPadraoTeste, OrderCaptionsJoinTheFieldsOnce) {
  Gravar("\\ini\\tabelas.ini", "cadteste.indices", "nom,cid", "1");
  Gravar("\\ini\\tabelas.ini", "cadteste.indices", "cid,cid", "2");
  Gravar("\\ini\\tabelas.ini", "cadteste.indices", "ativo", "3");
  tcadTeste f;
  EXPECT_EQ(Item(f, "Localizarnom,cid")->text(), "Nome, Cidade");
  QAction* dupla = Item(f, "miOrdemnomcid");
  ASSERT_NE(dupla, nullptr);
  EXPECT_EQ(dupla->text(), "Nome, Cidade");
  EXPECT_EQ(Dica(dupla), "nom,cid|");
  EXPECT_EQ(Item(f, "miOrdemcidcid")->text(), "Cidade");
  EXPECT_EQ(Item(f, "miOrdemativo"), nullptr);

  dupla->trigger();
  EXPECT_EQ(f.p->IndexFieldNames(), "nom;cid");
  EXPECT_TRUE(dupla->isChecked());
  EXPECT_FALSE(Item(f, "miOrdemcod")->isChecked());
  EXPECT_EQ(Nome(f.p), "Ana");
}

TEST_F(MenuPadraoTeste, NavigationRunsThroughTheNavigator) {
  tcadTeste f;
  Item(f, "PRXIMO1")->trigger();
  EXPECT_EQ(Nome(f.p), "Bruno");
  Item(f, "Anterior1")->trigger();
  EXPECT_EQ(Nome(f.p), "Ana");
  Item(f, "Novo1")->trigger();
  EXPECT_EQ(f.p->State(), TDataSetState::dsInsert);
  f.p->FieldByName("nom")->SetAsString("Davi");
  Item(f, "CONFIRMAR1")->trigger();
  EXPECT_EQ(f.p->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Contar("select count(*) from cadteste where nom = 'Davi'"), 1);
  Item(f, "ALTERAR1")->trigger();
  EXPECT_EQ(f.p->State(), TDataSetState::dsEdit);
  Item(f, "CANCELAR1")->trigger();
  EXPECT_EQ(f.p->State(), TDataSetState::dsBrowse);
}

// A register's command ends where it is given: a refusal of the record (a
// required field left blank) reaches the application's handler once,
// whether the menu entry or the navigator's button runs by a key, a click
// or by code; the record stays in insertion and nothing is stored.
TEST_F(MenuPadraoTeste, RefusedCommandGoesToTheHandler) {
  QStringList recebidos;
  Aplicacao::InstalarTratador([&recebidos](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const EDatabaseError& x) {
      recebidos << x.Campo();
    } catch (const std::exception& x) {
      recebidos << QString::fromUtf8(x.what());
    }
  });
  struct Sem {
    ~Sem() { Aplicacao::InstalarTratador({}); }
  } semTratador;
  tcadTeste f;
  f.p->FieldByName("nom")->Required = true;
  const struct {
    const char* como;
    std::function<void()> confirmar;
  } modos[] = {
      {"menu por código", [&f] { Item(f, "CONFIRMAR1")->trigger(); }},
      {"botão por código", [&f] { Componente<QToolButton>(&f, "fPost")->click(); }},
      {"botão pelo mouse", [&f] {
         f.show();
         QTest::mouseClick(Componente<QToolButton>(&f, "fPost"), Qt::LeftButton);
       }},
  };
  const int antes = Contar("select count(*) from cadteste");
  for (const auto& m : modos) {
    SCOPED_TRACE(m.como);
    recebidos.clear();
    Item(f, "Novo1")->trigger();
    ASSERT_EQ(f.p->State(), TDataSetState::dsInsert);
    m.confirmar();
    EXPECT_EQ(recebidos, QStringList{QStringLiteral("nom")});
    EXPECT_EQ(f.p->State(), TDataSetState::dsInsert);
    EXPECT_EQ(Contar("select count(*) from cadteste"), antes);
    f.p->Cancel();
  }
}

TEST_F(MenuPadraoTeste, DesignedEntriesAreRebound) {
  tFormSemDados f;
  f.novo->trigger();   // no navigator: the navigation does nothing, the old handler is gone
  EXPECT_EQ(f.cliquesNovo, 0);
  f.fechar->trigger();   // Fechar1 with a handler of its own keeps it
  EXPECT_EQ(f.cliquesFechar, 1);
  EXPECT_EQ(Nomes(Componente<QMenuBar>(&f, "MainMenu1")), (QStringList{"Cadastro1", "Localizar", "miOrdem", "Fechar1"}));
  EXPECT_EQ(Nomes(Menu(f, "Cadastro1")).last(), "Fechar2");
  // No field to find by: "Localizar" does not drop down empty; an entry the
  // form adds later shows it.
  QMenu* localizar = Menu(f, "Localizar");
  EXPECT_TRUE(localizar->actions().isEmpty());
  EXPECT_FALSE(localizar->menuAction()->isVisible());
  QAction* propria = CriarItem(localizar, "LocalizarProprio", "Própria");
  EXPECT_TRUE(localizar->menuAction()->isVisible());
  localizar->removeAction(propria);
  EXPECT_FALSE(localizar->menuAction()->isVisible());
}

TEST_F(MenuPadraoTeste, CloseEntriesCloseTheForm) {
  for (const char* entrada : {"Fechar1", "Fechar2"}) {
    QPointer<tcadTeste> f = new tcadTeste;
    f->OnClose = SalvarEstadoFormulario;
    f->Show();
    Item(*f, entrada)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull()) << entrada;
  }
}

// The find command: the lookup of the entry's table and field (a stub here)
// answers with a key, "#Inserir", or nothing.
TEST_F(MenuPadraoTeste, FindCommandGoesToTheChosenRecord) {
  QString pedido;
  QString resposta;
  const AuxiliaresCampo anterior = InstalarAuxiliaresCampo({[&](QWidget* w) {
                                                              auto* e = qobject_cast<QLineEdit*>(w);
                                                              pedido = e->objectName() + " " + e->text();
                                                              e->setText(resposta);
                                                            },
                                                            {}});
  tcadTeste f;
  resposta = "3";
  ASSERT_TRUE(ExecutarEntradaLocalizar(f, 2));
  EXPECT_EQ(pedido, "ecadteste #nom");
  EXPECT_EQ(Nome(f.p), "Carla");

  resposta = "";
  ExecutarEntradaLocalizar(f, 1);
  EXPECT_EQ(pedido, "ecadteste #cod");
  EXPECT_EQ(Nome(f.p), "Carla");

  resposta = "#Inserir";
  ExecutarEntradaLocalizar(f, 1);
  EXPECT_EQ(f.p->State(), TDataSetState::dsInsert);
  f.p->Cancel();

  resposta = "99";
  dialogos.EsperarMensagem("Cadastro não encontrado", 1);
  ExecutarEntradaLocalizar(f, 1);
  EXPECT_EQ(Nome(f.p), "Carla");
  EXPECT_FALSE(ExecutarEntradaLocalizar(f, 3));
  InstalarAuxiliaresCampo(anterior);
}

// A query read again without its "/*filtro*/" line finds a record its
// filter left out; the key field comes from the lookup's "Campo0".
TEST_F(MenuPadraoTeste, FindRefreshesAFilteredQuery) {
  Gravar("\\ini\\find.ini", "cad", "Campo0", "cadteste.nom|Nome");
  class tcadFiltrado : public TForm {
  public:
    tcadFiltrado() {
      setObjectName("cadFiltrado");
      q = new Consulta(this);
      q->setObjectName("p");
      q->SQL << "select * from cadteste" << "/*filtro*/ where ativo = 1" << "order by cod";
      auto* dsp = new TDataSource(this);
      dsp->setObjectName("dsp");
      dsp->SetDataSet(q);
      MenuPrincipal(*this);
      PrepararFormulario(*this);
    }
    Consulta* q;
  };
  const AuxiliaresCampo anterior = InstalarAuxiliaresCampo({[](QWidget* w) {
                                                              static_cast<QLineEdit*>(w)->setText("bruno");
                                                            },
                                                            {}});
  tcadFiltrado f;
  ASSERT_EQ(f.q->RecordCount(), 1);
  ASSERT_TRUE(ExecutarEntradaLocalizar(f, 1));
  EXPECT_EQ(f.q->SQL, (QStringList{"select * from cadteste", "order by cod"}));
  EXPECT_EQ(Nome(f.q), "Bruno");
  InstalarAuxiliaresCampo(anterior);
}

TEST_F(MenuPadraoTeste, ReportEntriesStayHiddenWithoutTheWizard) {
  Gravar("\\ini\\cadTeste.rel", "Ativos", "comentario", "Só os ativos");
  Gravar("\\ini\\cadTeste.rel", "Ativos.Config", "x", "1");
  tcadTeste f;
  EXPECT_EQ(Nomes(f.relatorios), (QStringList{"a0", "Avanado1", "Opes1"}));
  EXPECT_FALSE(Item(f, "a0")->isVisible());
  EXPECT_FALSE(f.Avanado1->isVisible());
  EXPECT_TRUE(f.Opes1->isVisible());
}
