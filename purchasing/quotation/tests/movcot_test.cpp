// test-label: db
// The supplier quotation opened from the main menu, offscreen on the
// shipped schema: the choice of cost centres, the requisition list and
// "Cotar", the marks drawn as check boxes, the item dialog on a price
// column, the supplier commands and the caption.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "business/tests/banco_vendas.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/auxiliar_campo_padrao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_marcas.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/registro.h"
#include "purchasing/quotation/cotacao.h"
#include "purchasing/quotation/escolha_cotacao.h"
#include "purchasing/quotation/movcot.h"
#include "purchasing/registro.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "shell/cadusu_direitos.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/menu_principal.h"
#include "shell/tests/janela_despachante.h"
#include "purchasing/quotation/tests/insercao_fornecedor_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/menu_teste.h"

namespace {

class CotacaoForm : public BancoVendas, public JanelaDespachante {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("TMovCot"))) RegistrarComprasFormularios();
    if (!FormularioRegistrado(QStringLiteral("TmovInsPro"))) RegistrarFormulariosEntradaItens();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 30), QTime(10, 0)); });
    // As start-up installs them: a letter in a lookup field opens its lookup
    // over the dictionary start-up assembles.
    auxiliaresAntes_ = InstalarAuxiliaresCampo({AbrirAuxiliarCampoPadrao, PreencherDataAtualPadrao});
    IncorporarArquivosIni("Fin,Ven");
    MontarJanela();
    CriarMenuPrincipal(janela);
    // User 5 logged in over the catalogue a fresh installation seeds, where
    // the quotation is not granted by default: the user register grants it,
    // to a buyer held by the ceiling, who is not asked about quotations
    // above it on opening.
    Pg.gCodUsuario = QStringLiteral("5");
    SemearCatalogoPermissoes(LinhasPermissao());
    ControlarAcesso = true;
    Conceder(QStringLiteral("MovCot"), true);
    Conceder(QStringLiteral("MovCot.ValTetPerCot"), true);
  }
  void TearDown() override {
    InstalarAuxiliaresCampo(auxiliaresAntes_);
    DesmontarJanela();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    Pg.gAbrirQuem.clear();
    Pg.gCodUsuario.clear();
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
  // The grant of one catalogue key to user 5, as the user register writes it.
  static void Conceder(const QString& chave, bool liberado) {
    for (const DireitoCatalogo& d : LerCatalogo())
      if (d.cad.compare(chave, Qt::CaseInsensitive) == 0) GravarConcessao(5, d.cod, liberado, true, QString());
    LiberarConsultasPermissao();
  }
  // The form opened from "Comercial > Cotação" in the main window's area.
  TMovCot* Abrir() {
    janela.show();
    QAction* comando = AcaoDoMenu(janela, {QStringLiteral("Comercial"), QStringLiteral("Cotação")});
    EXPECT_NE(comando, nullptr);
    if (!comando) return nullptr;
    EXPECT_TRUE(comando->isVisible() && comando->isEnabled());
    comando->trigger();
    QCoreApplication::processEvents();
    for (QMdiSubWindow* s : area->subWindowList())
      if (auto* f = qobject_cast<TMovCot*>(s->widget())) return f;
    return nullptr;
  }
  // The marks a grid draws, row by row: "x" ticked, "-" not.
  static QString Marcas(TDBGrid& g) {
    auto* pintura = qobject_cast<PinturaColunaMarca*>(g.itemDelegate());
    const int coluna = g.ColunaDoCampo(QStringLiteral("Sel"));
    if (!pintura || coluna < 0) return QStringLiteral("sem caixas");
    QString r;
    for (int linha = 0; linha < g.model()->rowCount(); ++linha) {
      const std::optional<bool> m = pintura->MarcaDaCelula(g.model()->index(linha, coluna));
      r += !m ? u'?' : *m ? u'x' : u'-';
    }
    return r;
  }
  // "Mat:qua" of the item grid.
  static QString Itens(TMovCot& f) {
    QStringList l;
    TabelaMemoria& t = *f.cotacao->tCot;
    for (t.First(); !t.Eof(); t.Next()) l << t.FieldByName("Mat")->AsString() + ":" + t.FieldByName("qua")->AsCurrency().TextoSimples();
    return l.join(' ');
  }

  DialogosRoteiro dialogos;
  AuxiliaresCampo auxiliaresAntes_;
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

// Without the grant the menu command says so and opens nothing.
TEST_F(CotacaoForm, SemODireitoOMenuRecusa) {
  Conceder(QStringLiteral("MovCot"), false);
  dialogos.EsperarMensagem("Seu usuário não tem permissão para acessar o: ", 1);
  EXPECT_EQ(Abrir(), nullptr);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(area->subWindowList().isEmpty());
}

TEST_F(CotacaoForm, CentroEscolhidoCotarMontaAGrade) {
  Requisicoes();
  dialogos.EsperarModal("MovCotEscolha", [](QWidget& w) {
    auto& p = dynamic_cast<TMovCotEscolha&>(w);
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Selecionar Centro de Custo"));
    TDataSet* d = p.dsAux->DataSet();
    EXPECT_EQ(d->RecordCount(), 2);
    EXPECT_EQ(Marcas(*p.gAux), "--");
    EXPECT_TRUE(d->Locate("Cod", 2));
    // The space bar ticks the centre and its box shows it.
    QTest::keyClick(p.gAux, Qt::Key_Space);
    EXPECT_TRUE(d->FieldByName("Sel")->AsBoolean());
    EXPECT_EQ(Marcas(*p.gAux), p.gAux->Modelo()->LinhaAtual() == 0 ? "x-" : "-x");
    return int(mrOk);
  });
  TMovCot* f = Abrir();
  ASSERT_TRUE(f);
  ASSERT_EQ(f->tcotSel->RecordCount(), 1);
  EXPECT_EQ(f->tcotSel->FieldByName("Mer")->AsString(), QStringLiteral("Luva"));
  EXPECT_EQ(f->tcotSel->FieldByName("CenCus")->AsString(), QStringLiteral("Obra Sul"));
  EXPECT_TRUE(f->pReq->isVisible());
  EXPECT_EQ(Marcas(*f->gReq), "x");
  QTest::keyClick(f->gReq, Qt::Key_Space);
  EXPECT_EQ(Marcas(*f->gReq), "-");
  // A click in the mark column ticks it again.
  const QRect sel = f->gReq->visualRect(f->gReq->model()->index(0, f->gReq->ColunaDoCampo("Sel")));
  QTest::mouseClick(f->gReq->viewport(), Qt::LeftButton, {}, sel.center());
  EXPECT_EQ(Marcas(*f->gReq), "x");
  f->bCotar->click();
  EXPECT_EQ(Itens(*f), "Luva:6");
  EXPECT_EQ(Marcas(*f->gCot), "x");
  // In the item grid a key held with Ctrl switches the mark.
  QTest::keyClick(f->gCot, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Marcas(*f->gCot), "-");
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
  // One supplier is no proposal: unticked until the space bar ticks it.
  EXPECT_EQ(Marcas(*f->gFor), "-");
  QTest::keyClick(f->gFor, Qt::Key_Space);
  EXPECT_EQ(Marcas(*f->gFor), "x");

  // The item dialog on the first price column shows and writes that price.
  const int coluna = f->gCot->model()->columnCount();
  int precoColuna = -1;
  for (int c = 0; c < coluna; ++c)
    if (f->gCot->model()->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Vlr Unit. 1")) precoColuna = c;
  ASSERT_GE(precoColuna, 0);
  ASSERT_TRUE(t.Locate("Mat", "Luva"));
  f->gCot->setCurrentIndex(f->gCot->model()->index(f->gCot->currentIndex().row(), precoColuna));
  EXPECT_FALSE(f->bGerOrdCom->isEnabled());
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
  // An edited item can be ordered.
  EXPECT_TRUE(f->bGerOrdCom->isEnabled());

  // A supplier added by hand, found by its name, takes the lowest unit prices.
  Preparar("insert into forneced (cod, raz, fan) values (8, 'Hidro Sul', 'Hidro Sul')");
  EsperarFornecedorPorNome(dialogos, "Hidro Sul");
  f->InserirFornecedor1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  ASSERT_TRUE(f->cotacao->tFor->Locate("CodFor", 8));
  EXPECT_EQ(f->cotacao->tFor->FieldByName("For")->AsString(), "Hidro Sul");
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

// "Inserir Fornecedor" refuses a supplier of another region than the
// item's cost centre, says why and leaves the list as it was.
TEST_F(CotacaoForm, FornecedorDeOutraRegiaoRecusadoComAviso) {
  Requisicoes();
  Preparar("alter table cencus add column codcid integer;"
           "insert into cidade (cod, cid, uf, codreg) values (1, 'Curitiba', 'PR', 1), (2, 'Recife', 'PE', 2);"
           "update cencus set codcid = 1; update forneced set codcid = 1;"
           "insert into forneced (cod, raz, fan, codcid) values (9, 'Longe', 'Longe', 2), (8, 'Perto', 'Perto', 1)");
  dialogos.EsperarModal("MovCotEscolha", [](QWidget&) { return int(mrCancel); });
  TMovCot* f = Abrir();
  ASSERT_TRUE(f);
  f->bCotar->click();
  ASSERT_EQ(f->cotacao->tFor->RecordCount(), 1);
  EsperarFornecedorPorNome(dialogos, "Longe");
  dialogos.EsperarMensagem("Entre Centro de Custo e Fornecedor. Verificar os cadastros", 1);
  f->InserirFornecedor1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(f->cotacao->tFor->RecordCount(), 1);
  EsperarFornecedorPorNome(dialogos, "Perto");
  f->InserirFornecedor2->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(f->cotacao->tFor->RecordCount(), 2);
  // Left without "Inserir": nothing is added.
  dialogos.EsperarModal("fInsFor", [](QWidget&) { return int(mrCancel); });
  f->InserirFornecedor1->trigger();
  EXPECT_EQ(f->cotacao->tFor->RecordCount(), 2);
}

TEST_F(CotacaoForm, DuploCliqueNoFornecedorPedeOCadastro) {
  Requisicoes();
  dialogos.EsperarModal("MovCotEscolha", [](QWidget&) { return int(mrCancel); });
  TMovCot* f = Abrir();
  ASSERT_TRUE(f);
  f->bCotar->click();
  ASSERT_EQ(f->cotacao->tFor->RecordCount(), 1);
  // The supplier register is not granted on a fresh installation.
  dialogos.EsperarMensagem("", 1);
  f->AbrirFornecedor();
  EXPECT_TRUE(Pg.gAbrirQuem.isEmpty());
  Conceder(QStringLiteral("CadFor"), true);
  f->AbrirFornecedor();
  EXPECT_EQ(Pg.gAbrirQuem, QStringLiteral("forneced"));
  EXPECT_EQ(Pg.gCampoProcurado, QStringLiteral("cod"));
  EXPECT_EQ(Pg.gValorProcurado, QStringLiteral("7"));
  EXPECT_FALSE(Pg.gTentouAbrir);
}

}  // namespace
