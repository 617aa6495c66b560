// test-label: db
// "Produção > Ordem de Produção pelas Vendas" as a person uses it, with
// rights and modules as a fresh installation has them: the document list,
// the production grid against stock and production, the generation of
// orders through the order dialog, the print of the orders ticked, and the
// commands other production parts register.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "business/grade_celulas.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "masterdata/products/registro.h"
#include "production/orders/demand/comandos_geracao.h"
#include "production/orders/transfers/tests/formularios_producao_teste.h"
#include "production/orders/demand/grade_produtos.h"
#include "production/orders/demand/lista_documentos.h"
#include "production/orders/demand/movgerpro.h"
#include "production/orders/registro.h"
#include "production/orders/transfers/tests/banco_transferencias.h"
#include "sales/documents/registro.h"
#include "sales/documents/tests/layout_documento_teste.h"
#include "sales/order/itementry/registro.h"
#include "shell/despachante.h"
#include "shell/menu_modulos.h"
#include "shell/tests/menu_modulo_teste.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

// What the registered test command saw of the form.
struct VistoPeloComando {
  int chamadas = 0;
  int produtos = -1;
  QString selecao, centroCusto;
} vistoComando;

void ComandoDeTeste(ContextoGeracao& c) {
  ++vistoComando.chamadas;
  vistoComando.produtos = c.Produtos ? static_cast<int>(c.Produtos->size()) : -1;
  vistoComando.selecao = c.Selecao;
  vistoComando.centroCusto = *c.CentroCusto;
  *c.CentroCusto = QStringLiteral("12");
}

// A command's procedure replaced for the scope, the registered one put back.
class ComandoTrocado {
public:
  ComandoTrocado(ComandoGeracao comando, ProcedimentoGeracao procedimento)
      : comando_(comando), anterior_(ComandoGeracaoRegistrado(comando)) {
    RegistrarComandoGeracao(comando, procedimento);
  }
  ~ComandoTrocado() { RegistrarComandoGeracao(comando_, anterior_); }
  ComandoTrocado(const ComandoTrocado&) = delete;
  ComandoTrocado& operator=(const ComandoTrocado&) = delete;

private:
  ComandoGeracao comando_;
  ProcedimentoGeracao anterior_;
};

class GerProForm : public TransferenciasBanco {
protected:
  void SetUp() override {
    TransferenciasBanco::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosCadastroProducao(QStringLiteral("tmovGerPro"));
    pgAnterior_ = Pg;
    Pg.gCodUsuario = QStringLiteral("1");
    Pg.gUsuario = QStringLiteral("ANA");
    Preparar(
        "insert into usuario (cod, usu) values (1, 'ANA') on conflict do nothing;"
        "insert into vendedor (cod, ven) values (7, 'Fulano');"
        "insert into cliente (cod, fan) values (1, 'Loja Um');"
        "insert into secmer (cod, secmer, tip) values (2, 'Insumos', 1);"
        "insert into mercador (cod, codbar, mer, uni, codsecmer, ativo) values (60, 'LIN', 'Linha', 'MT', 2, 1);"
        "insert into commer (codmermas, codmersla, qua) values (1, 60, 0.25);"
        "insert into opeprome (codmerpro, codopepro, codcencus) values (1, 1, 10), (3, 1, 10);"
        "insert into tabpre (cod, tabpre) values (3, 'Oficinas');"
        "insert into itetabpr (codtabpre, codmer, valven) values (3, 1, 2.5)");
    Direito("MovGerPro", true);
  }
  void TearDown() override {
    Pg = pgAnterior_;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TransferenciasBanco::TearDown();
  }
  void Direito(const char* chave, bool concedido) { MudarDireito(QString::fromLatin1(chave), concedido ? 1 : 0); }
  // A sales order of seller 7 in March with items "product:quantity ...".
  void Venda(int cod, const QString& itens, const char* dat = "2026-03-02") {
    conexao->ExecSQL(QStringLiteral("insert into pedsai (cod, dat, codven, codcli, datprefat) values (%1, '%2', 7, 1,"
                                    " '2026-03-20')")
                         .arg(cod)
                         .arg(QString::fromLatin1(dat)));
    for (const QString& item : itens.split(u' ', Qt::SkipEmptyParts)) {
      const QStringList p = item.split(u':');
      conexao->ExecSQL(QStringLiteral("insert into itepedsa (codped, codmer, quaven) values (%1, %2, %3)")
                           .arg(cod)
                           .arg(p[0], p[1]));
    }
  }
  void Abrir(const std::function<void(TmovGerPro&)>& acao) {
    AbrirPeloMenuPrincipal({"Produção", "Ordem de Produção pelas Vendas"}, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<TmovGerPro*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      QCoreApplication::processEvents();
      acao(*f);
    });
  }
  // The period typed, then "&Aplicar" and "Estoque".
  static void Listar(TmovGerPro& f, bool estoque = true) {
    f.eDatIni->setText(QStringLiteral("01/03/2026"));
    f.eDatFin->setText(QStringLiteral("31/03/2026"));
    f.bApl->click();
    if (estoque) f.bEst->click();
  }
  static QStringList Coluna(const QTableWidget* g, int c) {
    QStringList r;
    for (int l = 0; l < g->rowCount(); ++l) r << Celula(g, l, c).trimmed();
    return r;
  }
  // Answers the order dialog typing the price table (when given) and a number (when given).
  void ResponderOrdem(const QString& tabela = {}, const QString& numero = {}) {
    dialogos.EsperarModal("fInsTra", [=](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), QStringLiteral("Inserindo Transferência"));
      if (!tabela.isNull()) w.findChild<QLineEdit*>(QStringLiteral("eCodTabPre"))->setText(tabela);
      if (!numero.isNull()) w.findChild<QLineEdit*>(QStringLiteral("eCodPedPro"))->setText(numero);
      return int(mrOk);
    });
  }
  // "order:product:quantity@value" of every item written, by item code.
  QString Ordens() {
    return Texto(
        "select coalesce(string_agg(t.codpedpro || ':' || i.codmer || ':' || i.qua::float8 || '@' ||"
        " coalesce(i.val::float8::text, '-'), ' ' order by i.cod), '') from itetra i join transfer t on t.cod = i.codtra");
  }

  decltype(Pg) pgAnterior_;
};

TEST_F(GerProForm, ARowOfTheProductionMenuGrantedByTheAdministrator) {
  Abrir([](TmovGerPro& f) {
    EXPECT_EQ(f.windowTitle().section(u' ', 0, 2), QStringLiteral("Ordem de Produção"));
    EXPECT_TRUE(f.window()->isMaximized() || f.parentWidget()->isMaximized());
    EXPECT_EQ(f.rgPedVen->ItemIndex(), 1);   // "Venda" when nothing was remembered
    // The production subsystem registers every command of the form.
    EXPECT_TRUE(f.bEstMP->isVisible());
    EXPECT_TRUE(f.bGerReqCom->isVisible());
    EXPECT_TRUE(f.NecessidadeMP1->isVisible() && f.ImprimirOrdemProducao1->isVisible() &&
                f.ControleExpedicao1->isVisible());
  });
  {
    // A command without a procedure is hidden, the print menu with its last one.
    std::vector<std::unique_ptr<ComandoTrocado>> retirados;
    for (ComandoGeracao c : {ComandoGeracao::EstoqueMP, ComandoGeracao::GerarReqCompra,
                             ComandoGeracao::ImprimirNecessidadeMP, ComandoGeracao::ImprimirOrdemProducao,
                             ComandoGeracao::ControleExpedicao})
      retirados.push_back(std::make_unique<ComandoTrocado>(c, nullptr));
    Abrir([](TmovGerPro& f) {
      EXPECT_FALSE(f.bEstMP->isVisible());
      EXPECT_FALSE(f.bGerReqCom->isVisible());
      EXPECT_FALSE(f.findChild<QMenu*>(QStringLiteral("Imprimir1"))->menuAction()->isVisible());
    });
  }
  Direito("MovGerPro", false);
  dialogos.EsperarMensagem("Seu usuário não tem permissão para acessar o: Produção > Ordem de Produção pelas Vendas", 1);
  AbrirPeloMenuPrincipal({"Produção", "Ordem de Produção pelas Vendas"},
                         [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(GerProForm, TheMenuRowFollowsTheProductionModule) {
  VerificarLinhaSegueModuloProducao([&](bool ligado) { (*modulos)->Producao = ligado; }, {"Produção", "Ordem de Produção pelas Vendas"});
}

// Each column of the document list is as wide as its title and its widest
// text, with a blank before the next: a seller not registered ("00-" and
// the cut "NãoEncontrado") and a long trade name in capitals show whole,
// and the titles over them do not run into each other.
TEST_F(GerProForm, TheDocumentListShowsEveryTextWholeUnderItsTitle) {
  Preparar("insert into cliente (cod, fan) values (2, 'MÁQUINAS WAGNER & WARSZAWSKI CONFECÇÕES LTDA');"
           "insert into pedsai (cod, dat, codven, codcli, datprefat) values (12, '2026-03-03', 99, 2, '2026-03-21')");
  Venda(11, "1:2");
  Abrir([](TmovGerPro& f) {
    Listar(f, false);
    ASSERT_EQ(f.Documentos().size(), 2u);
    auto* delegado = dynamic_cast<DelegadoDocumentosDemanda*>(f.lbDoc->itemDelegate());
    ASSERT_NE(delegado, nullptr);
    const auto& posicoes = delegado->Posicoes();
    const QFontMetrics fm = f.lbDoc->fontMetrics();
    const int espaco = fm.horizontalAdvance(u' ');
    for (const DocumentoDemanda& d : f.Documentos()) {
      const QStringList textos = ModeloDocumentosDemanda::Colunas(d);
      ASSERT_EQ(static_cast<std::size_t>(textos.size()), posicoes.size());
      for (int c = 0; c < textos.size(); ++c)
        EXPECT_LE(fm.horizontalAdvance(textos[c]) + espaco, posicoes[static_cast<std::size_t>(c)].second) << textos[c].toStdString();
    }
    EXPECT_EQ(ModeloDocumentosDemanda::Colunas(f.Documentos()[1]).first(), QStringLiteral("00-NãoEncont"));
    for (std::size_t c = 0; c < posicoes.size(); ++c) {
      if (c) {
        EXPECT_EQ(posicoes[c].first, posicoes[c - 1].first + posicoes[c - 1].second);
      }
      auto* titulo = f.findChild<QLabel*>(QStringLiteral("lCabDoc%1").arg(c));
      ASSERT_NE(titulo, nullptr);
      EXPECT_EQ(titulo->minimumWidth(), posicoes[c].second);
      EXPECT_LE(titulo->fontMetrics().horizontalAdvance(titulo->text()) + espaco, titulo->minimumWidth())
          << titulo->text().toStdString();
    }
  });
}

TEST_F(GerProForm, TheListTicksEveryDocumentAndTheGridComparesWithStockAndProduction) {
  Venda(11, "1:2 3:1");
  Venda(12, "1:10");
  Venda(13, "1:1", "2026-04-02");
  // Stock 5 before the sales: the 12 pieces sold (and the one of April) are
  // out of the estimated stock already, as typing a sale leaves it.
  Preparar("insert into iteest (codest, codmer, estest, estatu) values (3, 1, -8, 5)");
  Transferencia(40, 0, 0, 0, QStringLiteral("1:4"));
  RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = false;
  Abrir([&](TmovGerPro& f) {
    f.cbExiNecPro->setChecked(true);
    Listar(f, false);
    const auto& docs = f.Documentos();
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(ModeloDocumentosDemanda::Colunas(docs[0]),
              QStringList({"07-Fulano", "0011", "Loja Um", "02/03", "20/03/2026"}));
    EXPECT_TRUE(docs[0].Sel && docs[1].Sel);
    f.bInvSel->click();
    EXPECT_FALSE(f.Documentos()[0].Sel || f.Documentos()[1].Sel);
    f.bMarTod->click();
    // Enter in the list is "Estoque".
    f.lbDoc->setFocus();
    QTest::keyClick(f.lbDoc, Qt::Key_Return);
    ASSERT_TRUE(f.Produtos().has_value());
    EXPECT_EQ(Coluna(f.tPro, ColunaProduto::CodBar), QStringList({"AAA", "BBB"}));
    // 12 ordered, 5 in stock before them and 1 sold in April, 4 in
    // production: balance -4 after the sales, 4 new.
    const QStringList linha0 = {Celula(f.tPro, 0, ColunaProduto::QuaVen), Celula(f.tPro, 0, ColunaProduto::EstEst),
                                Celula(f.tPro, 0, ColunaProduto::EstPro), Celula(f.tPro, 0, ColunaProduto::EstSal),
                                Celula(f.tPro, 0, ColunaProduto::Pro)};
    EXPECT_EQ(linha0, QStringList({"12,00", "-8,00", "4,00", "-4,00", "4,00"}));
    EXPECT_EQ(f.tPro->horizontalHeaderItem(ColunaProduto::Pro)->text(), QStringLiteral("Novas"));
    EXPECT_TRUE(f.tPro->isColumnHidden(ColunaProduto::CodTam));   // the size option off
    EXPECT_TRUE(f.tPro->isColumnHidden(ColunaProduto::CodMer));
    EXPECT_FALSE(f.tPro->item(0, ColunaProduto::QuaVen)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(f.tPro->item(0, ColunaProduto::Pro)->flags() & Qt::ItemIsEditable);
    // A change of seller empties the list; an unknown code says so.
    f.eCodVen->setText(QStringLiteral("99"));
    EXPECT_EQ(f.eVen->text(), QStringLiteral("não encontrado"));
    EXPECT_TRUE(f.Documentos().empty());
    // "&Aplicar" empties the grid.
    f.eCodVen->setText(QStringLiteral("7"));
    EXPECT_EQ(f.eVen->text(), QStringLiteral("Fulano"));
    f.bApl->click();
    EXPECT_FALSE(f.Produtos().has_value());
    EXPECT_EQ(f.tPro->rowCount(), 0);
  });
}

TEST_F(GerProForm, EnterOnAReferenceAddsItToTheSelection) {
  Venda(11, "1:2 3:1");
  Abrir([&](TmovGerPro& f) {
    f.eSel->clear();
    f.eCodMer->setFocus();
    f.eCodMer->setText(QStringLiteral("BBB"));
    EXPECT_EQ(f.eMer->text(), QStringLiteral("Calça"));
    QTest::keyClick(f.eCodMer, Qt::Key_Return);
    EXPECT_EQ(f.eSel->text(), QStringLiteral(",BBB"));
    EXPECT_TRUE(f.eCodMer->text().isEmpty());
    EXPECT_TRUE(f.eCodMer->hasFocus());
    Listar(f);
    EXPECT_EQ(Coluna(f.tPro, ColunaProduto::CodBar), QStringList({"BBB"}));
  });
}

TEST_F(GerProForm, EachCommandRefusesWhatItCannotDo) {
  Abrir([&](TmovGerPro& f) {
    dialogos.EsperarMensagem("Não foi clicado no botão Aplicar ou não há dados no intervalo selecionado.", 1);
    f.bEst->click();
    dialogos.EsperarMensagem("Você deve clicar em Estoque para definir o que deve ser produzido.", 1);
    f.bGerPro->click();
  });
  Venda(11, "1:2");
  Preparar("insert into iteest (codest, codmer, estest, estatu) values (3, 1, 50, 50)");
  Abrir([&](TmovGerPro& f) {
    f.cbExiNecPro->setChecked(true);
    Listar(f);
    dialogos.EsperarMensagem("Não existem novas quantidades", 1);
    f.bGerPro->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Contar("select count(*) from transfer"), 0);
}

// The whole road: the sale's pieces become two orders (no colours or
// sizes: one per row), "Novas" typed on the second, a price table in the
// dialog, two of the orders... printed, and "Produz." counts them after.
TEST_F(GerProForm, NewPiecesBecomeOrdersWithRequisitionPrintedAndCountedInProduction) {
  RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = false;
  RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = false;
  Venda(11, "1:10 2:1 3:2");
  conexao->ExecSQL("update cadastro set valdef = 1 where lower(cad) = 'cadtrapro'");
  LiberarConsultasPermissao();
  QFile layout(pasta->Arquivo("ini/ImpTra.ini"));
  ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
  layout.write(LayoutPedidoTeste({{"pNiv1", {"codBar", "QuaVen"}}}, QStringLiteral("transferencia.txt")));
  layout.close();
  SaidasGravadas gravadas;
  Abrir([&](TmovGerPro& f) {
    Listar(f);
    ASSERT_EQ(f.tPro->rowCount(), 3);
    f.tPro->item(1, ColunaProduto::Pro)->setText(QStringLiteral("4"));
    EXPECT_EQ(Celula(f.tPro, 1, ColunaProduto::Pro), QStringLiteral("4,00"));
    ResponderOrdem(QStringLiteral("3"));
    ResponderOrdem();
    ResponderOrdem();
    dialogos.EsperarModal("fTraGer", [](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), QStringLiteral("Imprimir Ordens de Produção Geradas"));
      auto* lista = w.findChild<QTableWidget*>(QStringLiteral("tTraGer"));
      EXPECT_EQ(lista->rowCount(), 3);
      EXPECT_EQ(lista->horizontalHeaderItem(1)->text(), QStringLiteral("Cód.Transf."));
      lista->item(1, 0)->setCheckState(Qt::Unchecked);
      return int(mrOk);
    });
    dialogos.EsperarMensagem("Arquivo Gerado", 1).EsperarMensagem("Arquivo Gerado", 1);
    f.bGerPro->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    // The table typed in the first dialog stays for the next ones.
    EXPECT_EQ(Ordens(), QStringLiteral("1:1:10@2.5 2:2:4@- 3:3:2@-"));
    EXPECT_EQ(Texto("select string_agg(codpedsai || ':' || sta, ' ' order by cod) from transfer"),
              QStringLiteral("11:0 11:0 11:0"));
    EXPECT_EQ(Texto("select string_agg(r.codpedpro || ':' || i.codmer || ':' || i.qua::float8 || ':' || r.entsai,"
                    " ' ') from itereqma i join reqmat r on r.cod = i.codreqmat"),
              QStringLiteral("1:60:2.5:S 2:60:1:S"));
    // Pressed again by itself: every document ticked, the new orders in "Produz.".
    ASSERT_TRUE(f.Produtos().has_value());
    EXPECT_EQ(Coluna(f.tPro, ColunaProduto::EstPro), QStringList({"10,00", "4,00", "2,00"}));
  });
  std::vector<QByteArray> impressos;
  for (const TrabalhoGravado& t : gravadas.Trabalhos())
    if (t.tipo == TrabalhoGravado::Texto) impressos.push_back(t.bytes);
  ASSERT_EQ(impressos.size(), 2u);
  EXPECT_TRUE(impressos[0].contains("AAA"));
  EXPECT_TRUE(impressos[1].contains("BBB"));
  EXPECT_FALSE(impressos[1].contains("AAA"));
}

// A sale of 10 pieces over a stock of 4: the sale took them out of the
// estimated stock as it was typed (-6), so 6 are missing, not 16; once
// they are in production the same sale asks for nothing more.
TEST_F(GerProForm, SoldPiecesAreCountedOnceInTheNeed) {
  RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = false;
  RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = false;
  Venda(11, "1:10");
  Preparar("insert into iteest (codest, codmer, estest, estatu) values (3, 1, -6, 4)");
  Abrir([&](TmovGerPro& f) {
    f.cbExiNecPro->setChecked(true);
    Listar(f);
    EXPECT_EQ(Coluna(f.tPro, ColunaProduto::Pro), QStringList({"6,00"}));
    ResponderOrdem();
    dialogos.EsperarModal("fTraGer", [](QWidget&) { return int(mrCancel); });
    f.bGerPro->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Ordens(), QStringLiteral("1:1:6@-"));
    EXPECT_EQ(Coluna(f.tPro, ColunaProduto::EstPro), QStringList({"6,00"}));
    EXPECT_EQ(Coluna(f.tPro, ColunaProduto::Pro), QStringList({"0,00"}));
    // A sale of 3 more in April, listed with the first one: only those are
    // new; listed alone, its 3 pieces, not the ones the March sale lacks.
    Venda(12, "1:3", "2026-04-02");
    Preparar("update iteest set estest = estest - 3 where codmer = 1");
    f.eDatIni->setText(QStringLiteral("01/03/2026"));
    f.eDatFin->setText(QStringLiteral("30/04/2026"));
    f.bApl->click();
    f.bEst->click();
    EXPECT_EQ(Coluna(f.tPro, ColunaProduto::Pro), QStringList({"3,00"}));
    Preparar("update iteest set estest = estest - 5 where codmer = 1");   // a sale not listed
    f.eDatIni->setText(QStringLiteral("01/04/2026"));
    f.bApl->click();
    // The stock was short before the listed sale: the need is not all of it.
    dialogos.EsperarMensagem("Existe um ou mais produtos com estoque negativo", 1);
    f.bEst->click();
    EXPECT_EQ(Coluna(f.tPro, ColunaProduto::Pro), QStringList({"3,00"}));
  });
}

// An order is refused without a registered stage: its transfer would
// follow no stage.  The dialog stays open until one is typed.
TEST_F(GerProForm, TheOrderDialogRefusesAnOrderWithoutItsStage) {
  RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = false;
  RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = false;
  Venda(11, "2:1");
  Abrir([&](TmovGerPro& f) {
    Listar(f);
    dialogos.EsperarModal("fInsTra", [&](QWidget& w) {
      auto* etapa = w.findChild<QLineEdit*>(QStringLiteral("eCodEtaDes"));
      auto* ok = w.findChild<QPushButton*>(QStringLiteral("bOkOrd"));
      EXPECT_EQ(etapa->toolTip(), QStringLiteral("@OpePro.cod;"));   // F3 searches the stages
      for (const char* digitada : {"", "99"}) {
        etapa->setText(QString::fromLatin1(digitada));
        ok->click();
        EXPECT_EQ(static_cast<TForm&>(w).ModalResult(), 0) << digitada;
      }
      etapa->setText(QStringLiteral("2"));
      ok->click();
      return static_cast<TForm&>(w).ModalResult();
    });
    dialogos.EsperarMensagem("Informe a etapa da ordem de produção.", 1)
        .EsperarMensagem("A etapa 99 não está cadastrada.", 1);
    dialogos.EsperarModal("fTraGer", [](QWidget&) { return int(mrCancel); });
    f.bGerPro->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(Texto("select string_agg(codetades::text, ' ') from transfer"), QStringLiteral("2"));
}

TEST_F(GerProForm, AFailureWritesNothingAndOffersNoPrint) {
  Venda(11, "1:2 3:1");
  conexao->ExecSQL("create function recusa_itetra() returns trigger language plpgsql as $$ begin"
                   " if new.codmer = 3 then raise exception 'item recusado'; end if; return new; end $$");
  conexao->ExecSQL("create trigger recusa_itetra before insert on itetra for each row execute function recusa_itetra()");
  Abrir([&](TmovGerPro& f) {
    Listar(f);
    ResponderOrdem();
    ResponderOrdem();
    dialogos.EsperarMensagem("item recusado", 1);
    f.bGerPro->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(dialogos.Pedidos().back().titulo, QStringLiteral("Não pode gerar produção!"));
  });
  EXPECT_EQ(Contar("select count(*) from transfer") + Contar("select count(*) from reqmat"), 0);
}

// Produced for a transfer, an order points to the sale that transfer
// points to, not to the transfer's own number.
TEST_F(GerProForm, AnOrderFromATransferPointsToItsSale) {
  Venda(11, "1:1");
  const int origem = Transferencia(30, 1, 0, 0, QStringLiteral("3:2"));
  Preparar(QStringLiteral("update transfer set codpedsai = 11, dat = '2026-03-05' where cod = %1").arg(origem));
  Abrir([&](TmovGerPro& f) {
    f.rgPedVen->SetItemIndex(2);
    Listar(f);
    ASSERT_EQ(f.Documentos().size(), 1u);
    EXPECT_EQ(f.Documentos()[0].Cod, origem);
    ResponderOrdem();
    dialogos.EsperarModal("fTraGer", [](QWidget&) { return int(mrCancel); });
    f.bGerPro->click();
  });
  EXPECT_EQ(Texto(QStringLiteral("select codpedsai from transfer where cod <> %1").arg(origem)), QStringLiteral("11"));
}

TEST_F(GerProForm, ARegisteredCommandSeesTheFormAndKeepsTheCostCentre) {
  const ComandoTrocado troca(ComandoGeracao::EstoqueMP, &ComandoDeTeste);
  const ComandoTrocado semReq(ComandoGeracao::GerarReqCompra, nullptr);
  vistoComando = {};
  Venda(11, "1:2 3:1");
  Abrir([&](TmovGerPro& f) {
    EXPECT_TRUE(f.bEstMP->isVisible());
    EXPECT_FALSE(f.bGerReqCom->isVisible());
    f.bEstMP->click();
    EXPECT_EQ(vistoComando.produtos, -1);   // no grid yet
    f.eSel->setText(QStringLiteral(",AAA"));
    Listar(f);
    f.bEstMP->click();
    EXPECT_EQ(vistoComando.chamadas, 2);
    EXPECT_EQ(vistoComando.produtos, 1);
    EXPECT_EQ(vistoComando.selecao, QStringLiteral(",AAA"));
    EXPECT_EQ(f.eCodCenCus->text(), QStringLiteral("12"));
    f.close();
  });
  // The cost centre the command chose is remembered with the other controls.
  Abrir([&](TmovGerPro& f) {
    f.bEstMP->click();
    EXPECT_EQ(vistoComando.centroCusto, QStringLiteral("12"));
    EXPECT_EQ(f.eSel->text(), QStringLiteral(",AAA"));
  });
}

TEST_F(GerProForm, TheGridsColumnOrderAndNameWidthAreRemembered) {
  int largura = 0;
  Abrir([&](TmovGerPro& f) {
    f.tPro->horizontalHeader()->moveSection(f.tPro->horizontalHeader()->visualIndex(ColunaProduto::Pro), 0);
    largura = f.tPro->columnWidth(ColunaProduto::Mer) + 10 * QFontMetrics(f.tPro->font()).averageCharWidth();
    f.tPro->setColumnWidth(ColunaProduto::Mer, largura);
    f.close();
  });
  EXPECT_TRUE(LerValorIni(QStringLiteral("\\ini\\Telas.ini"), QStringLiteral("movGerPro.layout"),
                          QStringLiteral("tPro.Colunas"))
                  .startsWith(QStringLiteral("15,")));
  Abrir([&](TmovGerPro& f) {
    EXPECT_EQ(f.tPro->horizontalHeader()->logicalIndex(0), ColunaProduto::Pro);
    EXPECT_EQ(f.tPro->columnWidth(ColunaProduto::Mer), largura);
  });
}

TEST_F(GerProForm, KanbanListsTheProductsWithTheirMinimumAndWarnsOfNegativeStock) {
  Venda(11, "1:2");
  Preparar("update mercador set estmin = 6, indkan = 2 where cod = 3;"
           "insert into iteest (codest, codmer, estest, estatu) values (3, 3, -4, 0)");
  Abrir([&](TmovGerPro& f) {
    f.cbExiNecPro->setChecked(true);
    f.bKan->click();
    EXPECT_EQ(Coluna(f.tPro, ColunaProduto::CodMer), QStringList({"1", "2", "3"}));
    EXPECT_FALSE(f.tPro->isColumnHidden(ColunaProduto::EstMin));
    EXPECT_EQ(Celula(f.tPro, 2, ColunaProduto::EstMin), QStringLiteral("6,00"));
    // A negative balance is the shortfall to make.
    EXPECT_EQ(Celula(f.tPro, 2, ColunaProduto::Pro), QStringLiteral("4,00"));
    // Every cell of the kanban list can be typed over; only "Novas" counts.
    for (int c : {int(ColunaProduto::CodBar), int(ColunaProduto::EstEst), int(ColunaProduto::Pro)})
      EXPECT_TRUE(f.tPro->item(2, c)->flags() & Qt::ItemIsEditable) << c;
    f.tPro->item(2, ColunaProduto::EstEst)->setText(QStringLiteral("99"));
    f.tPro->item(2, ColunaProduto::Pro)->setText(QStringLiteral("7"));
    EXPECT_EQ(f.Produtos()->at(2).EstEst, Decimal(-4));
    EXPECT_EQ(f.Produtos()->at(2).Pro, Decimal(7));
    // "Estoque" over a negative stock warns that the need is not right.
    Preparar("insert into itepedsa (codped, codmer, quaven) values (11, 3, 1)");
    dialogos.EsperarMensagem("Existe um ou mais produtos com estoque negativo", 1);
    Listar(f);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(dialogos.Pedidos().back().titulo, QStringLiteral("Atenção!"));
    EXPECT_TRUE(f.tPro->isColumnHidden(ColunaProduto::EstMin));
  });
}

}  // namespace
