// test-label: db
// The small registers a shop needs sit under "Cadastros > Outros Cadastros
// (Tipos)" with their captions and rights: a colour, a brand and a fiscal
// class created there are then chosen in the product register, all from the
// main menu; a denied right keeps its register closed; the product register
// shows cost and margins only with their rights; a register's own key takes
// letters.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "foundation/db/dataset.h"
#include "foundation/geral/cadgen.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/geral/menu_tabelas.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/registro_geral.h"
#include "foundation/geral/auxiliar_campo_padrao.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/teclas_formulario.h"
#include "masterdata/products/movinspadmer.h"
#include "masterdata/products/tests/banco_produtos.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/menu_principal.h"
#include "shell/tests/janela_despachante.h"
#include "testsupport/modulos_teste.h"

namespace {

class MenuTiposProduto : public RegistroProdutosTeste, public JanelaDespachante {
protected:
  void SetUp() override {
    RegistroProdutosTeste::SetUp();
    if (HasFatalFailure()) return;
    modulos = std::make_unique<ModulosTeste>();
    (*modulos)->Vendas = true;
    (*modulos)->CadMer_Padrao = true;
    RegistrarFormulariosGeral();
    SemearCatalogoPermissoes(LinhasPermissao());
    // The product register and its insert, granted as a shop's administrator does.
    conexao->ExecSQL("update cadastro set valdef = 1 where lower(cad) in ('cadmer', 'cadmer.ins')");
    LiberarConsultasPermissao();
    ControlarAcesso = true;
    Exec("insert into secmer (cod, secmer, tip) values (1, 'Confecção', 0)");
    MontarJanela();
    QMenuBar* barra = CriarMenuPrincipal(janela);
    CriarMenuTabelas(*barra, janela);
    OcultarMenus(*barra);
  }
  void TearDown() override {
    DesmontarJanela();
    modulos.reset();
    RegistroProdutosTeste::TearDown();
  }
  QAction* Item(const char* tabela) {
    auto* tipos = janela.findChild<QMenu*>("Tipos1");
    EXPECT_TRUE(tipos && tipos->menuAction()->isVisible());
    QAction* item = tipos ? tipos->findChild<QAction*>(QStringLiteral("mi") + QLatin1String(tabela)) : nullptr;
    EXPECT_TRUE(item && item->isVisible()) << tabela;
    return item;
  }
  // The edit by its name, or by the field it shows (the generic register's).
  static void Digitar(QWidget& form, const char* edit, const char* texto) {
    QLineEdit* e = form.findChild<QLineEdit*>(edit);
    for (TDBEdit* d : form.findChildren<TDBEdit*>())
      if (!e && d->DataField().compare(QLatin1String(edit), Qt::CaseInsensitive) == 0) e = d;
    ASSERT_NE(e, nullptr) << edit;
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(texto));
    QTest::keyClick(e, Qt::Key_Return);
  }
  static void Clicar(QWidget& form, const char* botao) {
    auto* b = form.findChild<QToolButton*>(botao);
    ASSERT_NE(b, nullptr) << botao;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // A row typed into the generic register the menu item opens.
  void CriarPeloMenu(const char* tabela, const char* campoCodigo, const char* codigo, const char* campoNome,
                     const char* nome) {
    QAction* item = Item(tabela);
    ASSERT_NE(item, nullptr);
    janela.show();   // as the program's main window: the register builds its panel when shown
    item->trigger();
    ASSERT_FALSE(area->subWindowList().isEmpty());
    auto* f = qobject_cast<tcadGen*>(area->subWindowList().last()->widget());
    ASSERT_NE(f, nullptr);
    Clicar(*f, "fInsert");
    Digitar(*f, campoCodigo, codigo);
    Digitar(*f, campoNome, nome);
    Clicar(*f, "fPost");
    EXPECT_FALSE(f->p->Editando()) << tabela;
    f->close();
  }

  std::unique_ptr<ModulosTeste> modulos;
};

// Each small register has its caption in "Outros Cadastros (Tipos)" and the
// item opens the generic register on its table.
TEST_F(MenuTiposProduto, RegistrosPequenosNoMenuComSuasLegendas) {
  EXPECT_EQ(Item("rom")->text(), "Romaneio");
  EXPECT_EQ(Item("marca")->text(), "Marcas");
  for (const char* tabela : {"SubSecMer", "tamanho", "CatCfo", "tpCliFat", "TipCrePisCof", "TriPisCof", "TriIpi",
                             "SitOpeSimNac", "OriMer", "convenio"})
    Item(tabela);
  for (const char* tabela : {"PadMer", "marca", "ClaFis"}) {
    SCOPED_TRACE(tabela);
    Item(tabela)->trigger();
    ASSERT_FALSE(area->subWindowList().isEmpty());
    auto* f = qobject_cast<tcadGen*>(area->subWindowList().last()->widget());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->p->TableName().compare(QLatin1String(tabela), Qt::CaseInsensitive), 0);
    f->close();
  }
}

TEST_F(MenuTiposProduto, CorMarcaEClasseFiscalCriadasEEscolhidasNoProduto) {
  CriarPeloMenu("PadMer", "cod", "12", "PadMer", "Azul");
  CriarPeloMenu("marca", "cod", "3", "mar", "Acme");
  CriarPeloMenu("ClaFis", "Cod", "61", "ClaFis", "Vestuario");
  EXPECT_EQ(Texto("select string_agg(x, ',') from (select trim(cod) || '=' || padmer x from padmer union all "
                  "select cod || '=' || mar from marca union all select trim(cod) || '=' || clafis from clafis) t"),
            "12=Azul,3=Acme,61=Vestuario");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // The product register opens modally from the menu.
  dialogos.EsperarModal("tcadMer", [this](QWidget& w) {
    Clicar(w, "fInsert");
    Digitar(w, "eMer", "Camisa");
    Digitar(w, "eCodMar", "3");
    Digitar(w, "eCodClaFis", "61");
    dialogos.EsperarModal("TmovInsPadMer", [](QWidget& janelaCores) {
      auto& lista = static_cast<TmovInsPadMer&>(janelaCores);
      for (int i = 0; i < lista.clPadMer->count(); ++i)
        if (lista.clPadMer->item(i)->text().startsWith("12")) lista.clPadMer->item(i)->setCheckState(Qt::Checked);
      lista.bOk->click();
      return int(mrNone);
    });
    w.findChild<QPushButton*>("bInsPad")->click();
    Clicar(w, "fPost");
    EXPECT_FALSE(static_cast<tcadMer&>(w).p->Editando());
    return int(mrOk);
  });
  QAction* produtos = janela.findChild<QAction*>("Mercadoria1");
  ASSERT_TRUE(produtos && produtos->isVisible());
  produtos->trigger();
  EXPECT_EQ(Texto("select concat_ws('|', trim(mer), codmar, trim(codclafis), trim(codpad)) from mercador"),
            "Camisa|3|61|12");
}

// A register's own key takes letters as text; the code of another table
// (the product's brand) still opens its lookup on a letter.
TEST_F(MenuTiposProduto, ChaveDoProprioRegistroAceitaLetras) {
  CriarPeloMenu("PadMer", "cod", "AZ", "PadMer", "Azul");
  CriarPeloMenu("rom", "Cod", "NORTE", "Des", "Zona norte");
  CriarPeloMenu("ClaFis", "Cod", "VEST", "ClaFis", "Vestuario");
  EXPECT_EQ(Texto("select string_agg(x, ',') from (select trim(cod) || '=' || padmer x from padmer union all "
                  "select trim(cod) || '=' || des from rom union all select trim(cod) || '=' || clafis from clafis) t"),
            "AZ=Azul,NORTE=Zona norte,VEST=Vestuario");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // The field helpers as the program's start installs them: the brands'
  // look-up opens, the letter waiting to start its search.
  const AuxiliaresCampo anteriores = InstalarAuxiliaresCampo({});
  InstalarAuxiliaresCampoPadrao();
  QStringList ajudados;
  QString texto = QStringLiteral("?");
  dialogos.EsperarModal("tcadMer", [this, &texto, &ajudados](QWidget& w) {
    Clicar(w, "fInsert");
    auto* marca = w.findChild<QLineEdit*>("eCodMar");
    EXPECT_NE(marca, nullptr);
    if (!marca) return int(mrCancel);
    marca->setFocus();
    dialogos.EsperarModal("FinGer", [&ajudados](QWidget& busca) {
      ajudados << busca.windowTitle() + u':' + static_cast<TFinGer&>(busca).eFind->text();
      return int(mrCancel);
    });
    QTest::keyClick(marca, Qt::Key_A, Qt::ShiftModifier);
    texto = marca->text();
    Clicar(w, "fCancel");
    return int(mrCancel);
  });
  QAction* produtos = janela.findChild<QAction*>("Mercadoria1");
  ASSERT_TRUE(produtos && produtos->isVisible());
  produtos->trigger();
  InstalarAuxiliaresCampo(anteriores);
  EXPECT_EQ(ajudados, QStringList{"Encontrar Marcas:A"});
  EXPECT_EQ(texto, QString());   // the lookup starts with the letter; the field does not get it
}

TEST_F(MenuTiposProduto, CustoEMargemSoComSeusDireitos) {
  for (const bool direito : {true, false}) {
    SCOPED_TRACE(direito);
    conexao->ExecSQL("update cadastro set valdef = $1 where lower(cad) in ('visvalcus', 'visluc')", {direito ? 1 : 0});
    LiberarConsultasPermissao();
    QStringList vistos;
    dialogos.EsperarModal("tcadMer", [&vistos](QWidget& w) {
      for (const char* nome : {"ValCus", "MarLuc", "PorLucRea"}) {
        for (const char* prefixo : {"l", "e"}) {
          auto* c = w.findChild<QWidget*>(QLatin1String(prefixo) + QLatin1String(nome));
          EXPECT_NE(c, nullptr) << prefixo << nome;
          if (c && c->isVisibleTo(&w)) vistos << QLatin1String(prefixo) + QLatin1String(nome);
        }
        const TField* campo = static_cast<tcadMer&>(w).p->FindField(QLatin1String(nome));
        if (campo && campo->Visible) vistos << QLatin1String(nome);
      }
      return int(mrCancel);
    });
    QAction* produtos = janela.findChild<QAction*>("Mercadoria1");
    ASSERT_TRUE(produtos && produtos->isVisible());
    produtos->trigger();
    EXPECT_EQ(vistos, direito ? QStringList({"lValCus", "eValCus", "ValCus", "lMarLuc", "eMarLuc", "MarLuc",
                                             "lPorLucRea", "ePorLucRea", "PorLucRea"})
                              : QStringList());
  }
}

TEST_F(MenuTiposProduto, SemDireitoORegistroNaoAbre) {
  conexao->ExecSQL("update cadastro set valdef = 0 where lower(cad) = 'cadmarca'");
  LiberarConsultasPermissao();
  QAction* item = Item("marca");
  ASSERT_NE(item, nullptr);
  dialogos.EsperarMensagem("", 1);
  item->trigger();
  EXPECT_TRUE(area->subWindowList().isEmpty());
}

}  // namespace
