// test-label: db
// The purchase requests opened from "Produção > Requisição de Compra",
// offscreen on the shipped schema: the list by the ticked statuses, the
// current request kept, requests added through the item dialog, deleted
// and moved between statuses.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

#include "business/tests/banco_vendas.h"
#include "foundation/db/dataset.h"
#include "foundation/relogio.h"
#include "foundation/ui/dica.h"
#include "foundation/ui/registro.h"
#include "purchasing/quotation/movreqcom.h"
#include "purchasing/registro.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "shell/menu_principal.h"
#include "shell/tests/janela_despachante.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class PedidosCompraForm : public BancoVendas, public JanelaDespachante {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    (*modulos)->Producao = true;
    if (!FormularioRegistrado(QStringLiteral("TmovReqCom"))) RegistrarComprasFormularios();
    if (!FormularioRegistrado(QStringLiteral("TmovInsPro"))) RegistrarFormulariosEntradaItens();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 30), QTime(10, 0)); });
    Preparar("insert into mercador (cod, codbar, mer) select g, 'R' || g, 'Produto ' || g from generate_series(1, 4) g");
    MontarJanela();
    CriarMenuPrincipal(janela);
  }
  void TearDown() override {
    DesmontarJanela();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Relogio::DefinirAgora({});
    BancoVendas::TearDown();
  }
  void Abrir(std::function<void(TmovReqCom&)> acao) {
    dialogos.EsperarModal("TmovReqCom", [acao](QWidget& w) {
      acao(dynamic_cast<TmovReqCom&>(w));
      return int(mrOk);
    });
    QAction* item = nullptr;
    for (QAction* a : janela.findChildren<QAction*>()) {
      const auto* pai = qobject_cast<QMenu*>(a->parent());
      if (a->text() == QStringLiteral("Requisição de Compra") && pai && pai->title() == QStringLiteral("&Produção")) item = a;
    }
    ASSERT_TRUE(item);
    item->trigger();
    QCoreApplication::processEvents();
  }
  // "cod:sta" of the listed requests.
  static QString Lista(TmovReqCom& f) {
    QStringList l;
    for (f.qReq->First(); !f.qReq->Eof(); f.qReq->Next())
      l << f.qReq->FieldByName("cod")->AsString() + ":" + f.qReq->FieldByName("sta")->AsString();
    return l.join(' ');
  }

  DialogosRoteiro dialogos;
};

TEST_F(PedidosCompraForm, CaixasDeSituacaoFiltramALista) {
  Preparar("insert into reqcom (cod, dat, codmer, qua, sta) values (1, '2026-06-01', 1, 1, 0), (2, '2026-06-01', 2, 1, 1),"
           " (3, '2026-06-01', 3, 1, 2), (4, '2026-06-01', 4, 1, 0)");
  Abrir([](TmovReqCom& f) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Requisição de Compra"));
    const struct {
      bool sol, com, ent;
      const char* esperado;
    } casos[] = {
        {false, true, false, "2:1"},
        {true, false, true, "1:0 3:2 4:0"},
        {false, false, false, "1:0 2:1 3:2 4:0"},
        {true, true, true, "1:0 2:1 3:2 4:0"},
    };
    for (const auto& c : casos) {
      f.cbSol->setChecked(c.sol);
      f.cbCom->setChecked(c.com);
      f.cbEnt->setChecked(c.ent);
      f.cbEnt->click();   // a click rebuilds the list
      f.cbEnt->click();
      EXPECT_EQ(Lista(f), c.esperado) << c.sol << c.com << c.ent;
    }
    EXPECT_EQ(f.qReq->FieldByName("mer")->DisplayLabel, QStringLiteral("Mercadoria"));
  });
}

TEST_F(PedidosCompraForm, BotoesMudamASituacaoEMantemALinha) {
  Preparar("insert into reqcom (cod, dat, codmer, qua, sta) values (1, '2026-06-01', 1, 1, 0), (2, '2026-06-01', 2, 1, 0),"
           " (3, '2026-06-01', 3, 1, 0)");
  Abrir([this](TmovReqCom& f) {
    ASSERT_TRUE(f.qReq->Locate("cod", 2));
    f.bEnt->click();
    EXPECT_EQ(f.qReq->FieldByName("cod")->AsInteger(), 2);
    f.bCom->click();
    EXPECT_EQ(Texto("select string_agg(cod || ':' || sta, ' ' order by cod) from reqcom"), "1:0 2:1 3:0");
    f.bSol->click();
    EXPECT_EQ(Texto("select sta from reqcom where cod = 2"), "0");
    // Only requested ones listed: moving the current one away drops it.
    f.cbSol->click();
    ASSERT_TRUE(f.qReq->Locate("cod", 3));
    f.bCom->click();
    EXPECT_EQ(Lista(f), "1:0 2:0");
    f.qReq->Locate("cod", 1);
    f.bExc->click();
    EXPECT_EQ(Texto("select string_agg(cod::text, ' ' order by cod) from reqcom"), "2 3");
    EXPECT_EQ(f.bSol->statusTip(), QStringLiteral("Transformar em Solicitada"));
  });
}

TEST_F(PedidosCompraForm, TresTamanhosDaoTresPedidosEExcluirNaListaVaziaNadaFaz) {
  Abrir([this](TmovReqCom& f) {
    f.bExc->click();
    EXPECT_EQ(Texto("select count(*) from reqcom"), "0");
    dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
      auto& d = dynamic_cast<TmovInsPro&>(w);
      EXPECT_EQ(d.TipMov, QStringLiteral("CadPedSai"));
      EXPECT_EQ(d.NumTab, QStringLiteral("0"));
      d.sgQua->setRowCount(3);
      d.sgQua->setColumnCount(4);
      const QStringList q{"1", "0", "2,5", "3"};
      for (int c = 0; c < 4; ++c) {
        d.sgQua->setItem(0, c, new QTableWidgetItem(QString::number(c + 1)));
        d.sgQua->setItem(2, c, new QTableWidgetItem(q[c]));
      }
      return int(mrOk);
    });
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
    f.bIns->click();
    EXPECT_EQ(Texto("select string_agg(codmer || ':' || qua::float8 || ':' || sta || ':' || dat, ' ' order by cod) from reqcom"),
              "1:1:0:2026-06-30 3:2.5:0:2026-06-30 4:3:0:2026-06-30");
    EXPECT_EQ(f.qReq->RecordCount(), 3);
  });
}

// The requests of one confirmation are one series: another workstation in
// conflict on the second leaves none of them; confirming again, as the
// message asks, writes each once.
TEST_F(PedidosCompraForm, ConflitoNoSegundoPedidoNaoGravaNenhumEAProximaConfirmacaoGrava) {
  Executar("create function conflito_reqcom() returns trigger language plpgsql as $$ begin "
           "if new.codmer = 3 then raise exception using errcode = '40001', message = 'conflito'; end if; "
           "return new; end $$");
  Executar("create trigger conflito_reqcom before insert on reqcom for each row execute function conflito_reqcom()");
  const auto confirmar = [](QWidget& w) {
    auto& d = dynamic_cast<TmovInsPro&>(w);
    d.sgQua->setRowCount(3);
    d.sgQua->setColumnCount(2);
    for (int c = 0; c < 2; ++c) {
      d.sgQua->setItem(0, c, new QTableWidgetItem(QString::number(2 * c + 1)));
      d.sgQua->setItem(2, c, new QTableWidgetItem(QStringLiteral("2")));
    }
    return int(mrOk);
  };
  Abrir([&](TmovReqCom& f) {
    dialogos.EsperarModal("TmovInsPro", confirmar);
    dialogos.EsperarMensagem("Outra estação está gravando os mesmos dados. Nada foi gravado: tente novamente.", 1, [this] {
      EXPECT_EQ(Texto("select count(*) from reqcom"), "0");
      OutraConexao()->ExecSQL("drop trigger conflito_reqcom on reqcom");
    });
    dialogos.EsperarModal("TmovInsPro", confirmar);
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
    f.bIns->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_FALSE(conexao->InTransaction());
    EXPECT_EQ(Texto("select string_agg(codmer || ':' || qua::float8, ' ' order by cod) from reqcom"), "1:2 3:2");
  });
}

}  // namespace
