// test-label: db
// "Comercial > Relatórios > Compras" with the rights of a fresh
// installation: one line per purchase valued gross + taxes + freight -
// discount, the average ticket, month breaks with exact subtotals, typed
// filters that never reach the query as text, and nothing when no purchase
// matches.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

#include "business/tests/banco_vendas.h"
#include "finance/treasury/tests/relatorios_tesouraria.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/order.h"
#include "foundation/ui/registro.h"
#include "purchasing/registro.h"
#include "purchasing/reports/rpedent.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/despachante.h"
#include "shell/menu_principal.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

namespace {

// Purchases 20 (November, supplier 7, 10 units, 1,000.00 all told) and
// 21, 22 (December, suppliers 7 and 8); 22 is worth 1,234,567.89.
class RelPedEntTeste : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("trelPedEnt"))) RegistrarComprasFormularios();
    pgAnterior_ = Pg;
    Pg.gCodUsuario = QStringLiteral("1");
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    // The report is not granted by default: the user here holds it.
    conexao->ExecSQL("update cadastro set valdef = 1 where lower(cad) = 'relpedent'");
    LiberarConsultasPermissao();
    cabecalho_.emplace(QStringLiteral("Comércio Exemplo Ltda"), QStringLiteral("SISTEMA"),
                       QDateTime(QDate(2026, 12, 15), QTime(10, 30)));
    LayoutEmArquivoTeste(*pasta, QStringLiteral("relPedEnt.ini"));
    Preparar(
        "insert into usuario (cod, usu) values (1, 'ANA') on conflict do nothing;"
        "insert into forneced (cod, fan) values (7, 'Atacado Sul'), (8, 'Norte');"
        "insert into categori (cod, cat) values (1, 'LOJA UM');"
        "insert into mercador (cod, codbar, mer) values (1, 'CAM', 'Camisa'), (2, 'BOT', 'Bota');"
        "insert into pedent (cod, codfor, dat, numped, numnot, codcat, valbru, valimp, valfre, valdes) values "
        "(20, 7, '2026-11-10', 'P-1', '1001', 1, 950, 40, 20, 10), "
        "(21, 7, '2026-12-01', 'P-2', '1002', 1, 100, 0, 0, 0), "
        "(22, 8, '2026-12-05', 'P-3', '1003', 1, 1234567.89, 0, 0, 0);"
        "insert into itepeden (codped, codmer, qua, val) values (20, 1, 6, 100), (20, 2, 4, 95), (21, 1, 2, 50), "
        "(22, 2, 1, 1234567.89)");
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cabecalho_.reset();
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    Pg = pgAnterior_;
    BancoVendas::TearDown();
  }
  // Opens the report from the main menu, sets the filters and presses
  // "Consultar"; the text printed (empty when nothing was).
  QByteArray Consultar(const std::function<void(trelPedEnt&)>& filtros, bool imprime = true) {
    QByteArray texto;
    QMainWindow janela;
    auto* area = new QMdiArea;
    QMdiArea* anterior = AreaMdi();
    janela.setCentralWidget(area);
    DefinirAreaMdi(area);
    {
      Despachante despachante(janela);
      CriarMenuPrincipal(janela);
      QAction* comando = nullptr;
      for (QAction* a : janela.findChildren<QAction*>()) {
        auto* menu = qobject_cast<QMenu*>(a->parent());
        if (a->text() == QStringLiteral("Compras") && menu && menu->title().remove(u'&') == "Relatórios") comando = a;
      }
      EXPECT_NE(comando, nullptr);
      if (comando) {
        comando->trigger();
        QCoreApplication::processEvents();
        auto* f = area->subWindowList().isEmpty() ? nullptr
                                                   : qobject_cast<trelPedEnt*>(area->subWindowList().first()->widget());
        EXPECT_NE(f, nullptr);
        if (f) {
          EXPECT_EQ(f->windowTitle(), "Relatório de Compras");
          filtros(*f);
          if (imprime) {
            texto = TextoImpressoTeste(dialogos, gravadas, [f] { f->bImp->click(); });
          } else {
            gravadas.Limpar();
            f->bImp->click();
            EXPECT_TRUE(gravadas.Trabalhos().empty());
          }
          EXPECT_EQ(dialogos.Pendentes(), 0u);
        }
      }
      for (TForm* form : FormulariosDaAplicacao()) delete form;
    }
    DefinirAreaMdi(anterior);
    return texto;
  }
  static QString Dourado(const char* nome) { return QStringLiteral("purchasing/reports/tests/dados/") + QLatin1String(nome); }

  DialogosRoteiro dialogos;
  SaidasGravadas gravadas;

private:
  std::optional<CabecalhoRelatorioTeste> cabecalho_;
  tPg pgAnterior_;
};

TEST_F(RelPedEntTeste, SemFiltroTodasAsCompras) {
  CompararComDourado(Consultar([](trelPedEnt&) {}), Dourado("relpedent_todas.txt"));
}

// Supplier 7 in November: 10 units worth 1,000.00, an average of 100,00.
TEST_F(RelPedEntTeste, FornecedorEPeriodoDaoOTiketMedio) {
  CompararComDourado(Consultar([](trelPedEnt& f) {
                       f.eCodFor->EditCodigo()->setText("7");
                       f.eDatIni->setText("01/11/2026");
                       f.eDatFin->setText("30/11/2026");
                     }),
                     Dourado("relpedent_tiket.txt"));
}

// The month ticked and moved first: a subtotal each time the month
// changes, the December one exact at 1,234,667.89.
TEST_F(RelPedEntTeste, QuebraPorMesComSubtotais) {
  CompararComDourado(Consultar([](trelPedEnt& f) {
                       const int mes = int(f.lbOrd->Itens().size()) - 1;
                       f.lbOrd->SetChecked(mes, true);
                       f.lbOrd->setCurrentRow(mes);
                       for (int i = 0; i < mes; ++i) f.lbOrd->MoverParaCima();
                     }),
                     Dourado("relpedent_meses.txt"));
}

TEST_F(RelPedEntTeste, SemODireitoNaoAbre) {
  conexao->ExecSQL("update cadastro set valdef = 0 where lower(cad) = 'relpedent'");
  LiberarConsultasPermissao();
  QMainWindow janela;
  auto* area = new QMdiArea;
  QMdiArea* anterior = AreaMdi();
  janela.setCentralWidget(area);
  DefinirAreaMdi(area);
  {
    Despachante despachante(janela);
    CriarMenuPrincipal(janela);
    dialogos.EsperarMensagem("não tem permissão", 1);
    for (QAction* a : janela.findChildren<QAction*>()) {
      auto* menu = qobject_cast<QMenu*>(a->parent());
      if (a->text() == QStringLiteral("Compras") && menu && menu->title().remove(u'&') == "Relatórios") a->trigger();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_TRUE(area->subWindowList().isEmpty());
    for (TForm* form : FormulariosDaAplicacao()) delete form;
  }
  DefinirAreaMdi(anterior);
}

TEST_F(RelPedEntTeste, NadaCombinaNadaImprime) {
  const struct {
    const char* caso;
    std::function<void(trelPedEnt&)> filtros;
  } casos[] = {
      {"fornecedor sem compras", [](trelPedEnt& f) { f.eCodFor->EditCodigo()->setText("9"); }},
      {"referência com aspas", [](trelPedEnt& f) { f.eCodMer->EditCodigo()->setText("X' or '1'='1"); }},
      {"lista que não é de números", [](trelPedEnt& f) { f.eCodCat->EditCodigo()->setText("1) or (1=1"); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_TRUE(Consultar(c.filtros, false).isEmpty());
  }
}

}  // namespace
