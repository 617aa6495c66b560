// test-label: db
// The purchase requisition opened from "Comercial > Requisição de Compra",
// offscreen on the shipped schema: the header's defaults and its cost
// centre check, items through the item dialog (each committed on its own),
// item and requisition deletion, the totals, the company filter, the
// installation's own header fields and the form right.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "business/tests/banco_vendas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/novolabe.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "purchasing/quotation/ccot.h"
#include "purchasing/registro.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/menu_principal.h"
#include "shell/tests/janela_despachante.h"
#include "shell/tests/usuario_restrito_teste.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class RequisicaoForm : public BancoVendas, public JanelaDespachante {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tcadCot"))) RegistrarComprasFormularios();
    if (!FormularioRegistrado(QStringLiteral("TmovInsPro"))) RegistrarFormulariosEntradaItens();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 30), QTime(9, 41, 12)); });
    Preparar("insert into cencus (cod, cencus) values (1, 'Obra Norte');"
             "insert into mercador (cod, codbar, mer, uni) select g, 'R' || g, 'Produto ' || g, 'UN' "
             "from generate_series(1, 5) g");
    Pg.gCodUsuario = QStringLiteral("5");
    MontarJanela();
    CriarMenuPrincipal(janela);
  }
  void TearDown() override {
    DesmontarJanela();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SairDoUsuarioRestrito();
    CategoriaAtual = 0;
    Relogio::DefinirAgora({});
    BancoVendas::TearDown();
  }
  // The user 5 with every right of the catalogue but those denied.
  void UsuarioSem(const QStringList& negados) {
    EntrarComoUsuarioRestrito(*conexao, negados);
  }
  QAction* ItemMenu() const {
    for (QAction* a : janela.findChildren<QAction*>()) {
      const auto* pai = qobject_cast<QMenu*>(a->parent());
      if (a->text() == QStringLiteral("Requisição de Compra") && pai && pai->title() == QStringLiteral("Co&mercial")) return a;
    }
    return nullptr;
  }
  // Opens the form from the menu and runs acao on it while it is shown.
  void Abrir(std::function<void(tcadCot&)> acao) {
    dialogos.EsperarModal("tcadCot", [acao](QWidget& w) {
      acao(dynamic_cast<tcadCot&>(w));
      return int(mrOk);
    });
    QAction* item = ItemMenu();
    ASSERT_TRUE(item);
    item->trigger();
    QCoreApplication::processEvents();
  }
  void DialogoItens(QList<std::pair<int, QString>> colunas, const QString& valor) {
    dialogos.EsperarModal("TmovInsPro", [=](QWidget& w) {
      auto& d = dynamic_cast<TmovInsPro&>(w);
      EXPECT_EQ(d.TipMov, QStringLiteral("CadPedEnt"));
      EXPECT_EQ(d.eQua->text(), QStringLiteral("1"));
      d.sgQua->setRowCount(3);
      d.sgQua->setColumnCount(int(colunas.size()));
      for (int c = 0; c < colunas.size(); ++c) {
        d.sgQua->setItem(0, c, new QTableWidgetItem(QString::number(colunas[c].first)));
        d.sgQua->setItem(2, c, new QTableWidgetItem(colunas[c].second));
      }
      d.eVal->setText(valor);
      d.mDesIte->setPlainText(QStringLiteral("para a laje"));
      return int(mrOk);
    });
  }
  void FecharDialogoItens() {
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  }
  // A new requisition of cost centre 1 posted through the form.
  void NovaRequisicao(tcadCot& f) {
    f.nav->Insert();
    f.p->FieldByName("CodCenCus")->SetAsInteger(1);
    f.p->Post();
  }

  // Tab from the cost centre through the header until the item grid takes
  // the focus; then what that starts runs.
  static bool TabularAteAGrade(tcadCot& f) {
    QApplication::setActiveWindow(&f);
    if (!QTest::qWaitForWindowActive(&f)) return false;
    f.eCodCenCus->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 40 && QApplication::focusWidget() && QApplication::focusWidget() != f.gIte; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const bool chegou = QApplication::focusWidget() == f.gIte;
    QCoreApplication::processEvents();
    return chegou;
  }

  DialogosRoteiro dialogos;
};

TEST_F(RequisicaoForm, NovaRequisicaoSemCentroDeCustoNaoGrava) {
  Abrir([this](tcadCot& f) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Cadastro de Requisição de Compra"));
    f.nav->Insert();
    EXPECT_EQ(f.p->FieldByName("dat")->AsDateTime().date(), QDate(2026, 6, 30));
    EXPECT_EQ(f.p->FieldByName("Hor")->AsString().left(5), QStringLiteral("09:41"));
    EXPECT_EQ(f.p->FieldByName("EnvReq")->AsInteger(), 0);
    EXPECT_EQ(f.p->FieldByName("CodUsu")->AsInteger(), 5);
    dialogos.EsperarMensagem("Necessário informar para qual obra(centro de custo) será feita esta requisição", 1);
    EXPECT_ANY_THROW(f.p->Post());
    EXPECT_EQ(Texto("select count(*) from cot"), "0");
    f.p->FieldByName("CodCenCus")->SetAsInteger(1);
    f.p->Post();
    EXPECT_EQ(Texto("select codcencus || ' ' || envreq || ' ' || codusu from cot"), "1 0 5");
    EXPECT_EQ(f.lCenCus->text(), QStringLiteral("Obra Norte"));
  });
}

// Shown as a list, the refusal of a requisition without a cost centre
// brings the record panel back with the focus in the cost centre's box.
TEST_F(RequisicaoForm, RecusaNaListaMostraOPainelNoCentroDeCusto) {
  Abrir([this](tcadCot& f) {
    f.nav->Insert();
    dialogos.EsperarMensagem("usar lista", 1);
    f.Lista1->trigger();   // back to the list with the new requisition
    ASSERT_FALSE(f.pDad->isVisibleTo(&f));
    dialogos.EsperarMensagem("Necessário informar para qual obra(centro de custo) será feita esta requisição", 1);
    EXPECT_ANY_THROW(f.p->Post());
    EXPECT_TRUE(f.pDad->isVisibleTo(&f));
    EXPECT_EQ(f.focusWidget(), f.eCodCenCus);
    f.p->Cancel();
  });
}

TEST_F(RequisicaoForm, TresTamanhosDaoTresItensEUmaFalhaGuardaOsAnteriores) {
  Abrir([this](tcadCot& f) {
    NovaRequisicao(f);
    DialogoItens({{1, "2"}, {2, "0"}, {3, "4"}, {4, "1,5"}}, "10,5");
    FecharDialogoItens();
    f.bIns->click();
    EXPECT_EQ(Texto("select string_agg(codmer || ':' || qua::float8 || ':' || val::float8 || ':' || envcot || envreqcom || ':' "
                    "|| desite, ' ' order by cod) from itecot"),
              "1:2:10.5:00:para a laje 3:4:10.5:00:para a laje 4:1.5:10.5:00:para a laje");
    EXPECT_EQ(f.lQua->text().trimmed(), QStringLiteral("7,50"));
    EXPECT_EQ(f.lVal->text().trimmed(), QStringLiteral("78,75"));
    EXPECT_EQ(f.qIte->RecordCount(), 3);

    // The second column fails: the first stays, nothing more this run.
    Executar("create function falha_item_req() returns trigger language plpgsql as "
             "$$ begin if new.codmer = 2 then raise exception 'produto bloqueado'; end if; return new; end $$");
    Executar("create trigger falha_item_req before insert on itecot for each row execute function falha_item_req()");
    DialogoItens({{5, "1"}, {2, "1"}, {1, "1"}}, "1");
    dialogos.EsperarMensagem("produto bloqueado", 1);
    DialogoItens({{5, "9"}}, "1");
    FecharDialogoItens();
    f.bIns->click();
    EXPECT_EQ(Texto("select string_agg(codmer || ':' || qua::float8, ' ' order by cod) from itecot"), "1:2 3:4 4:1.5 5:1");
  });
}

// Entering the item grid of a new requisition inserts items: the header is
// stored first (refused, and asked once, without its cost centre), then the
// item dialog opens.
TEST_F(RequisicaoForm, EntrarNaGradeDaRequisicaoNovaInsereItens) {
  Abrir([this](tcadCot& f) {
    f.nav->Insert();
    dialogos.EsperarMensagem("Necessário informar para qual obra(centro de custo) será feita esta requisição", 1);
    EXPECT_TRUE(TabularAteAGrade(f));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Texto("select count(*) from cot"), "0");
    EXPECT_EQ(f.p->State(), TDataSetState::dsInsert);

    f.p->FieldByName("CodCenCus")->SetAsInteger(1);
    DialogoItens({{2, "3"}}, "4");
    FecharDialogoItens();
    EXPECT_TRUE(TabularAteAGrade(f));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Texto("select codcencus || ' ' || envreq from cot"), "1 0");
    EXPECT_EQ(Texto("select string_agg(codmer || ':' || qua::float8, ' ') from itecot"), "2:3");
  });
}

TEST_F(RequisicaoForm, InserirSemRequisicaoOuJaAnunciadaRecusa) {
  Abrir([this](tcadCot& f) {
    dialogos.EsperarMensagem("Não há nenhuma requisição de compras lançada.", 1);
    f.bIns->click();
    NovaRequisicao(f);
    Executar("update cot set envreq = 1");
    f.p->Refresh();
    dialogos.EsperarMensagem("Faça nova Requisição", 1);
    f.bIns->click();
    EXPECT_EQ(Texto("select count(*) from itecot"), "0");
  });
}

TEST_F(RequisicaoForm, ExcluirItemPerguntaAntes) {
  Abrir([this](tcadCot& f) {
    NovaRequisicao(f);
    dialogos.EsperarMensagem("Não existem itens para serem excluídos", 1);
    f.bExc->click();
    DialogoItens({{1, "1"}, {2, "1"}}, "1");
    FecharDialogoItens();
    f.bIns->click();
    dialogos.EsperarMensagem("Deseja excluir o item selecionado?", 2);
    f.bExc->click();
    EXPECT_EQ(Texto("select count(*) from itecot"), "2");
    f.qIte->Last();
    dialogos.EsperarMensagem("Deseja excluir o item selecionado?", 1);
    f.bExc->click();
    EXPECT_EQ(Texto("select string_agg(codmer::text, ' ') from itecot"), "1");
    EXPECT_EQ(f.lQua->text().trimmed(), QStringLiteral("1,00"));
  });
}

TEST_F(RequisicaoForm, ExcluirRequisicaoLevaItensECabecalhoJuntos) {
  Abrir([this](tcadCot& f) {
    NovaRequisicao(f);
    DialogoItens({{1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}, {5, "1"}}, "1");
    FecharDialogoItens();
    f.bIns->click();
    ASSERT_EQ(Texto("select count(*) from itecot"), "5");
    // A failure midway deletes nothing.
    Executar("create function falha_exc_req() returns trigger language plpgsql as "
             "$$ begin if old.codmer = 4 then raise exception 'item preso'; end if; return old; end $$");
    Executar("create trigger falha_exc_req before delete on itecot for each row execute function falha_exc_req()");
    dialogos.EsperarMensagem("Confirma Exclusão?", 1).EsperarMensagem("item preso", 1);
    f.nav->Delete();
    EXPECT_EQ(Texto("select count(*) || '/' || (select count(*) from cot) from itecot"), "5/1");
    Executar("drop trigger falha_exc_req on itecot");
    dialogos.EsperarMensagem("Confirma Exclusão?", 1);
    f.nav->Delete();
    EXPECT_EQ(Texto("select count(*) || '/' || (select count(*) from cot) from itecot"), "0/0");
  });
}

TEST_F(RequisicaoForm, OutraEmpresaNaoAparece) {
  Preparar("insert into categori (cod, cat) values (1, 'Matriz'), (2, 'Filial');"
           "insert into cot (cod, dat, codcencus, codcat, envreq) values (101, '2026-06-01', 1, 1, 0), (102, '2026-06-01', 1, 2, 0)");
  CategoriaAtual = 2;
  Abrir([this](tcadCot& f) {
    EXPECT_EQ(f.p->RecordCount(), 1);
    EXPECT_EQ(f.p->FieldByName("cod")->AsInteger(), 102);
    EXPECT_FALSE(f.eCodCat->isEnabled());
    NovaRequisicao(f);
    EXPECT_EQ(Texto("select codcat from cot where cod < 100"), "2");
  });
}

// The columns an installation added to the requisition become editors
// below the header's designed controls; the form's own columns are not made
// again, and the quotation's flag is shown without being typed.
TEST_F(RequisicaoForm, CamposDoUsuarioNoCabecalho) {
  Executar("alter table cot add column respobr character(30)");
  Preparar("insert into cot (cod, dat, codcencus, envreq, envcot, respobr) values (50, '2026-06-01', 1, 0, 1, 'Ana')");
  // The assembled dictionary declares the form's own columns as well.
  for (const char* campo : {"cod=autoinc*", "dat=date", "Hor=time", "CodCenCus=integer", "CodUsu=smallint", "CodCat=integer",
                            "EnvReq=integer", "EnvCot=integer", "RespObr=character(30)"})
    GravarValorIni("\\ini\\tabelas.ini", "Cot.campos", QString::fromUtf8(campo).section('=', 0, 0),
                   QString::fromUtf8(campo).section('=', 1));
  GravarValorIni("\\ini\\tabelas.ini", "Cot.DisplayLabel", "RespObr", "Responsável pela Obra");
  Abrir([this](tcadCot& f) {
    auto* responsavel = f.findChild<TDBEdit*>("RespObr");
    ASSERT_NE(responsavel, nullptr);
    auto* rotulo = f.findChild<tNovoLabel*>("lRespObr");
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text(), QStringLiteral("Responsável pela Obra:"));
    EXPECT_EQ(responsavel->text().trimmed(), QStringLiteral("Ana"));
    for (const char* proprio : {"CodUsu", "EnvReq", "cod", "dat", "Hor", "CodCenCus", "CodCat"})
      EXPECT_EQ(f.findChild<TDBEdit*>(proprio), nullptr) << proprio;
    auto* enviada = f.findChild<TDBEdit*>("EnvCot");
    ASSERT_NE(enviada, nullptr);
    EXPECT_EQ(enviada->text(), QStringLiteral("1"));
    // Inside the record panel, clear of its designed controls.
    EXPECT_TRUE(f.pDad->isAncestorOf(responsavel));
    const QRect area(responsavel->mapTo(f.pDad, QPoint()), responsavel->size());
    for (QWidget* w : {static_cast<QWidget*>(f.eCodCenCus), static_cast<QWidget*>(f.eCodCat), static_cast<QWidget*>(f.gIte)})
      EXPECT_FALSE(QRect(w->mapTo(f.pDad, QPoint()), w->size()).intersects(area)) << w->objectName().toStdString();

    f.nav->Edit();
    responsavel->setFocus();
    responsavel->selectAll();
    QTest::keyClicks(responsavel, QStringLiteral("Bia"));
    enviada->setFocus();
    QTest::keyClicks(enviada, QStringLiteral("0"));
    f.nav->Post();
    EXPECT_EQ(Texto("select trim(respobr) || ' ' || envcot from cot where cod = 50"), "Bia 1");
  });
}

TEST_F(RequisicaoForm, DireitoDoFormularioDecideAAbertura) {
  UsuarioSem({"MovReqCom"});
  dialogos.EsperarMensagem("", 1);
  QAction* item = ItemMenu();
  ASSERT_TRUE(item);
  item->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(dialogos.Pendentes(), 0u);

  UsuarioSem({});
  Abrir([](tcadCot& f) { EXPECT_TRUE(f.p->Active()); });
}

}  // namespace
