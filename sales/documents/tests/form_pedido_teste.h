#pragma once
// The document forms opened as a person opens them: a main window with its
// menu ("Comercial > Pedido", "Comercial > Orçamento"), a scripted item
// dialog; shared by the order's and the quote's form tests.
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QTest>
#include <functional>
#include <memory>
#include "foundation/ui/dbedit.h"  // the forms' data-aware edits the tests type into
#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "sales/documents/cadped.h"
#include "sales/documents/registro.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/soltab.h"
#include "sales/documents/tests/pedido_teste.h"
#include "foundation/ui/editbarr.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/despachante.h"
#include "shell/menu_principal.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/menu_teste.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {


// The action of "Comercial" captioned texto.
QAction* AcaoComercial(QMainWindow& janela, const QString& texto) {
  return AcaoDoMenu(janela, {QStringLiteral("Comercial"), texto});
}

class FormDocumentoBase : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    modulos = std::make_unique<ModulosTeste>();
    (*modulos)->Vendas = true;
    RegistrarFormulariosEntradaItens();
    RegistrarFormulariosDocumentosVenda();
    pgAnterior_ = Pg;
    Pg = tPg{};
    Pg.gCodUsuario = "1";
    Pg.gCodVendedor = "1";
    CodEstoqueAtual = 3;
    CategoriaAtual = 0;
    controleAnterior_ = ControlarAcesso;
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
    ExecutarVariosPedido(*conexao,
        "insert into usuario (cod, usu) values (1, 'ANA') on conflict do nothing;"
        "insert into vendedor (cod, ven) values (1, 'RUI');"
        "insert into cliente (cod, raz, fan) values (1, 'CLIENTE UM', 'UM');"
        "insert into mercador (cod, codbar, mer, uni, valven) select g, 'R' || g, 'Produto ' || g, 'UN', 10 "
        "from generate_series(1, 3) g;"
        "insert into iteest (codest, codmer, estest, estatu) values (3, 1, 50, 50), (3, 2, 50, 50)");
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarConsultasPermissao();
    Relogio::DefinirAgora({});
    CodEstoqueAtual = 0;
    ControlarAcesso = controleAnterior_;
    modulos.reset();
    Pg = pgAnterior_;
    BancoTeste::TearDown();
  }
  void MudarDireito(const QString& chave, int valor) {
    conexao->ExecSQL("update cadastro set valdef = $2 where lower(cad) = lower($1)", {chave, valor});
    LiberarConsultasPermissao();
  }
  // Opens "Comercial > <legenda>" from a main window and runs acao on the
  // form of class T.
  template <class T>
  void AbrirDocumentoPeloMenu(const QString& legenda, const std::function<void(T&)>& acao) {
    QMainWindow janela;
    auto* area = new QMdiArea;
    QMdiArea* anterior = AreaMdi();
    janela.setCentralWidget(area);
    DefinirAreaMdi(area);
    {
      Despachante despachante(janela);
      CriarMenuPrincipal(janela);
      QAction* comando = AcaoComercial(janela, legenda);
      ASSERT_NE(comando, nullptr);
      EXPECT_TRUE(comando->isVisible());
      comando->trigger();
      ASSERT_EQ(area->subWindowList().size(), 1);
      auto* f = qobject_cast<T*>(area->subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      acao(*f);
      for (TForm* form : FormulariosDaAplicacao()) delete form;
    }
    DefinirAreaMdi(anterior);
  }
  // The item dialog answering one product and quantity, then cancelled.
  void ItemNoDialogo(const QString& referencia, const QString& quantidade, const QString& valor) {
    dialogos.EsperarModal("TmovInsPro", [=](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      d.eCodMer->setFocus();
      QTest::keyClicks(d.eCodMer, referencia);
      QTest::keyClick(d.eCodMer, Qt::Key_Return);
      d.eQua->setText(quantidade);
      d.eVal->setText(valor);
      d.bAdi->click();
      return d.ModalResult();
    });
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  }
  static QString Celula(QTableWidget* g, int l, int c) {
    return g->item(l, c) ? g->item(l, c)->text().trimmed() : QString();
  }

  std::unique_ptr<ModulosTeste> modulos;
  PastaTeste pasta;
  DialogosRoteiro dialogos;

private:
  tPg pgAnterior_;
  bool controleAnterior_ = false;
};

// The order form on order 4 of customer 1 and seller 1.
class FormPedido : public FormDocumentoBase {
protected:
  void SetUp() override {
    FormDocumentoBase::SetUp();
    if (HasFatalFailure()) return;
    ExecutarVariosPedido(*conexao, "insert into ped (cod, dat, codcli, codven, valbru, temven, pro, conrec) "
                                   "values (4, '2026-03-02', 1, 1, 0, 0, 0, 0)");
  }
  void AbrirPeloMenu(const std::function<void(tcadPed&)>& acao) { AbrirDocumentoPeloMenu<tcadPed>("Pedido", acao); }
};

}  // namespace
