#pragma once
// The counter forms (return of sold items, restaurant tables, phone sales)
// opened as a person opens them: a main window with its menu as the
// start-up leaves it (module table, \ini\Vcl.Menus.ini), the rights of the
// catalogue, a customer, a seller, products with stock.
#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <functional>
#include <memory>

#include "business/grade_celulas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/form.h"
#include "sales/documents/registro.h"
#include "sales/documents/tests/pedido_teste.h"
#include "sales/order/itementry/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/despachante.h"
#include "shell/menu_modulos.h"
#include "shell/menu_principal.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/menu_teste.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/pasta_teste.h"

namespace {

class BalcaoTeste : public BancoTeste {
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
    controleAnterior_ = ControlarAcesso;
    ControlarAcesso = true;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 10), QTime(10, 0)); });
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
    ExecutarVariosPedido(*conexao,
        "insert into usuario (cod, usu) values (1, 'ANA') on conflict do nothing;"
        "insert into vendedor (cod, ven) values (1, 'RUI');"
        "insert into cliente (cod, raz, fan, fon) values (1, 'CONSUMIDOR', 'CONSUMIDOR', '');"
        "insert into cliente (cod, raz, fan, fon) values (7, 'MARIA DA SILVA', 'MARIA', '3333-4444');"
        "insert into mercador (cod, codbar, mer, uni, valven) select g, 'R' || g, 'Produto ' || g, 'UN', 10 * g "
        "from generate_series(1, 4) g;"
        "insert into iteest (codest, codmer, estest, estatu) select 3, g, 50, 50 from generate_series(1, 4) g");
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
  void EscreverMenusIni(const QByteArray& linhas) {
    QFile f(QDir(PastaSistema).filePath("ini/Vcl.Menus.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(linhas);
  }
  void Restaurante(bool ligado) {
    GravarValorIni("\\ini\\config.ini", "Instalacao." + QString::number(EmpresaAtual), "Restaurante",
                   ligado ? "1" : "0");
  }
  // Builds the main window as the start-up leaves it, runs the menu item
  // caminho and hands acao the main window, its MDI area and the item
  // (null when the item is missing).  Forms left open are freed afterwards.
  void PeloMenu(const QStringList& caminho, const std::function<void(QAction*, QMdiArea&)>& acao) {
    QMainWindow janela;
    auto* area = new QMdiArea;
    QMdiArea* anterior = AreaMdi();
    janela.setCentralWidget(area);
    DefinirAreaMdi(area);
    {
      Despachante despachante(janela);
      QMenuBar* barra = CriarMenuPrincipal(janela);
      AplicarModulosMenu(janela);
      OcultarMenus(*barra);
      FiltrarItensSemFormulario(*barra);
      acao(AcaoDoMenu(*barra, caminho), *area);
      for (TForm* form : FormulariosDaAplicacao()) delete form;
    }
    DefinirAreaMdi(anterior);
  }
  // The form of class T that the item opened in the MDI area.
  template <class T>
  static T* FormNaArea(QMdiArea& area) {
    for (QMdiSubWindow* s : area.subWindowList())
      if (auto* f = qobject_cast<T*>(s->widget())) return f;
    return nullptr;
  }

  std::unique_ptr<ModulosTeste> modulos;
  PastaTeste pasta;
  DialogosRoteiro dialogos;

private:
  tPg pgAnterior_;
  bool controleAnterior_ = false;
};

}  // namespace
