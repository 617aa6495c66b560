// test-label: db
// The supplier quotation shown in the main window, offscreen on the
// shipped schema: the choice of cost centres, the requisition list and
// "Cotar", the item dialog on a price column, the supplier commands and
// the caption.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

#include "business/tests/banco_vendas.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/registro.h"
#include "purchasing/quotation/cotacao.h"
#include "purchasing/quotation/escolha_cotacao.h"
#include "purchasing/quotation/movcot.h"
#include "purchasing/registro.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/tests/janela_despachante.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class CotacaoForm : public BancoVendas, public JanelaDespachante {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("TMovCot"))) RegistrarComprasFormularios();
    if (!FormularioRegistrado(QStringLiteral("TmovInsPro"))) RegistrarFormulariosEntradaItens();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 30), QTime(10, 0)); });
    MontarJanela();
  }
  void TearDown() override {
    DesmontarJanela();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    Pg.gAbrirQuem.clear();
    Relogio::DefinirAgora({});
    BancoVendas::TearDown();
  }
  void Requisicoes() {
    Preparar("insert into cencus (cod, cencus) values (1, 'Obra Norte'), (2, 'Obra Sul');"
             "insert into secmer (cod, secmer, tip) values (1, 'Hidráulica', 1);"
             "insert into mercador (cod, codbar, mer, uni, codsecmer) values (1, 'R1', 'Cano', 'UN', 1), (2, 'R2', 'Luva', 'UN', 1);"
             "insert into iteest (codest, codmer, estest, estatu) values (3, 1, 0, 0), (3, 2, 0, 0);"
             "insert into cot (cod, dat, codcencus, envreq) values (10, '2026-06-01', 1, 1), (11, '2026-06-02', 2, 1);"
             "insert into itecot (cod, codcot, codmer, qua, val, envcot, envreqcom) values (100, 10, 1, 4, 2, 0, 0),"
             " (101, 11, 2, 6, 3, 0, 0);"
             "insert into forneced (cod, fan) values (7, 'Casa do Cano');"
             "insert into pedent (cod, codfor, dat) values (1, 7, '2026-01-10');"
             "insert into itepeden (codped, codmer, qua, val) values (1, 1, 1, 2.5)");
  }
  // The form shown in the main window's area, as the menu row's dispatcher
  // shows it (the row itself is walked by the window check).
  TMovCot* Abrir() {
    janela.show();
    auto* f = qobject_cast<TMovCot*>(CriarFormulario(QStringLiteral("TMovCot")));
    if (!f) return nullptr;
    f->Show();
    QCoreApplication::processEvents();
    return f;
  }
  // "Mat:qua" of the item grid.
  static QString Itens(TMovCot& f) {
    QStringList l;
    TabelaMemoria& t = *f.cotacao->tCot;
    for (t.First(); !t.Eof(); t.Next()) l << t.FieldByName("Mat")->AsString() + ":" + t.FieldByName("qua")->AsCurrency().TextoSimples();
    return l.join(' ');
  }

  DialogosRoteiro dialogos;
};

TEST_F(CotacaoForm, SemItensAbertosAvisa) {
  dialogos.EsperarMensagem("Não existe itens para serem enviados aos fornecedores", 1);
  TMovCot* f = Abrir();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Movimento de Cotação"));
  // The items awaiting answers are offered instead: none here.
  EXPECT_TRUE(f->pReq->isVisible());
  EXPECT_EQ(f->pReq->title(), QStringLiteral("Importando Cotação de Fornecedores"));
  EXPECT_FALSE(f->bCotar->isEnabled());
  dialogos.EsperarMensagem("Não há item para ser alterado", 1);
  f->bAlt->click();
  // Nothing to send.
  EXPECT_FALSE(f->EnviarEmailFornecedores1->isEnabled());
}

TEST_F(CotacaoForm, CentroEscolhidoCotarMontaAGrade) {
  Requisicoes();
  dialogos.EsperarModal("MovCotEscolha", [](QWidget& w) {
    auto& p = dynamic_cast<TMovCotEscolha&>(w);
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Selecionar Centro de Custo"));
    TDataSet* d = p.dsAux->DataSet();
    EXPECT_EQ(d->RecordCount(), 2);
    EXPECT_TRUE(d->Locate("Cod", 2));
    d->Edit();
    d->FieldByName("Sel")->SetAsBoolean(true);
    d->Post();
    return int(mrOk);
  });
  TMovCot* f = Abrir();
  ASSERT_TRUE(f);
  ASSERT_EQ(f->tcotSel->RecordCount(), 1);
  EXPECT_EQ(f->tcotSel->FieldByName("Mer")->AsString(), QStringLiteral("Luva"));
  EXPECT_EQ(f->tcotSel->FieldByName("CenCus")->AsString(), QStringLiteral("Obra Sul"));
  EXPECT_TRUE(f->pReq->isVisible());
  f->bCotar->click();
  EXPECT_EQ(Itens(*f), "Luva:6");
  f->eArq->setText(QStringLiteral("/tmp/cotacoes/obra sul.cot"));
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Zelkor Cotação - obra sul.cot"));
}

TEST_F(CotacaoForm, FornecedoresEPrecoPeloDialogo) {
  Requisicoes();
  dialogos.EsperarModal("MovCotEscolha", [](QWidget&) { return int(mrCancel); });
  TMovCot* f = Abrir();
  ASSERT_TRUE(f);
  ASSERT_EQ(f->tcotSel->RecordCount(), 2);
  f->bCotar->click();
  ASSERT_EQ(Itens(*f), "Cano:4 Luva:6");
  TabelaMemoria& t = *f->cotacao->tCot;
  // The history listed supplier 7 with its purchase price of Cano.
  ASSERT_TRUE(t.Locate("Mat", "Cano"));
  EXPECT_EQ(t.FieldByName("ValUni1")->AsCurrency(), Decimal::DeBruto(25000));
  EXPECT_EQ(t.FieldByName("for")->AsString(), QStringLiteral("Casa do Cano"));

  // The item dialog on the first price column shows and writes that price.
  const int coluna = f->gCot->model()->columnCount();
  int precoColuna = -1;
  for (int c = 0; c < coluna; ++c)
    if (f->gCot->model()->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Vlr Unit. 1")) precoColuna = c;
  ASSERT_GE(precoColuna, 0);
  ASSERT_TRUE(t.Locate("Mat", "Luva"));
  f->gCot->setCurrentIndex(f->gCot->model()->index(f->gCot->currentIndex().row(), precoColuna));
  dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
    auto& d = dynamic_cast<TmovInsPro&>(w);
    EXPECT_EQ(ConverterMoeda(d.eVal->text()), Decimal());
    EXPECT_EQ(d.lVal->text(), QStringLiteral("Vlr Compra:"));
    EXPECT_EQ(d.eQua->text(), QStringLiteral("6"));
    d.eVal->setText(QStringLiteral("1,75"));
    return int(mrOk);
  });
  f->bAlt->click();
  ASSERT_TRUE(t.Locate("Mat", "Luva"));
  EXPECT_EQ(t.FieldByName("ValUni1")->AsCurrency(), Decimal::DeBruto(17500));
  EXPECT_EQ(t.FieldByName("ValTotMen")->AsCurrency(), Decimal::DeBruto(105000));

  // A supplier added by hand takes the lowest unit prices.
  Preparar("insert into forneced (cod, fan) values (8, 'Hidro Sul')");
  dialogos.EsperarValor("Fornecedor:", 1, "8");
  f->InserirFornecedor1->trigger();
  ASSERT_TRUE(t.Locate("Mat", "Cano"));
  EXPECT_EQ(t.FieldByName("ValUni2")->AsCurrency(), Decimal::DeBruto(25000));
  // Removing the first moves the second's prices into the first column.
  ASSERT_TRUE(f->cotacao->tFor->Locate("Cod", 1));
  dialogos.EsperarMensagem("Excluir o fornecedor Casa do Cano", 1);
  f->ExcluirFornecedor2->trigger();
  EXPECT_EQ(f->cotacao->tFor->RecordCount(), 1);
  ASSERT_TRUE(t.Locate("Mat", "Luva"));
  EXPECT_EQ(t.FieldByName("ValUni1")->AsCurrency(), Decimal::DeBruto(17500));
  EXPECT_TRUE(t.FieldByName("ValUni2")->IsNull());
}

TEST_F(CotacaoForm, DuploCliqueNoFornecedorPedeOCadastro) {
  Requisicoes();
  dialogos.EsperarModal("MovCotEscolha", [](QWidget&) { return int(mrCancel); });
  TMovCot* f = Abrir();
  ASSERT_TRUE(f);
  f->bCotar->click();
  ASSERT_EQ(f->cotacao->tFor->RecordCount(), 1);
  SemearCatalogoPermissoes(LinhasPermissao());
  Preparar("delete from acesso where codusu = 5;"
           "insert into acesso (codusu, codcad, lib) select 5, cod, case when lower(cad) = 'cadfor' then 0 else 1 end "
           "from cadastro");
  Pg.gCodUsuario = QStringLiteral("5");
  ControlarAcesso = true;
  LiberarConsultasPermissao();
  dialogos.EsperarMensagem("", 1);
  f->AbrirFornecedor();
  EXPECT_TRUE(Pg.gAbrirQuem.isEmpty());
  Executar("update acesso set lib = 1 where codusu = 5");
  LiberarConsultasPermissao();
  f->AbrirFornecedor();
  EXPECT_EQ(Pg.gAbrirQuem, QStringLiteral("forneced"));
  EXPECT_EQ(Pg.gCampoProcurado, QStringLiteral("cod"));
  EXPECT_EQ(Pg.gValorProcurado, QStringLiteral("7"));
  EXPECT_FALSE(Pg.gTentouAbrir);
}

}  // namespace
