// test-label: db
// "Produção > Reserva de Mercadoria" as a person uses it, with the rights
// of a fresh installation: the header and its rules, items that move no
// stock, the balances sent to an output requisition through the panel (the
// requisition form then opened on it), items closed, and the printed bands.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "business/grade_celulas.h"
#include "business/producao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/banco_balanco.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "inventory/registro.h"
#include "inventory/reservations/cadresmer.h"
#include "inventory/reservations/envio_requisicao.h"
#include "sales/documents/registro.h"
#include "sales/documents/tests/layout_documento_teste.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/itementry/tests/itens_digitados_teste.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/menu_modulos.h"
#include "shell/tests/menu_modulo_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

namespace {

// Stands for the requisition form, which another part of the program
// provides: it keeps the code it was asked to open.
class RequisicaoFalsa : public TForm {
public:
  explicit RequisicaoFalsa(QWidget* dono) : TForm(dono) { setObjectName(QStringLiteral("cadReqMat")); }
};

using Coluna = PainelEnvioRequisicao::Coluna;

// Reservation 60 of company 1 for order 7, operation 2 "Costura", cost
// centre 11 "Corte", account 12 "Materiais": item 601 CAM P (1) 10 reserved
// and 2 delivered; item 602 BLU (3) 4, closed.  Stock at location 3 as the
// count's fixture has it: CAM P 10/10, CAM G 5/5, BLU 4/4.
class ResMerForm : public BalancoBanco {
protected:
  void SetUp() override {
    BalancoBanco::SetUp();
    if (HasFatalFailure()) return;
    (*modulos)->Producao = true;
    if (!FormularioRegistrado(QStringLiteral("tcadResMer"))) RegistrarFormulariosEstoque();
    if (!FormularioRegistrado(QStringLiteral("TmovInsPro"))) RegistrarFormulariosEntradaItens();
    if (!FormularioRegistrado(QStringLiteral("TmovSolTab"))) RegistrarFormulariosDocumentosVenda();
    RegistrarFormulario(QStringLiteral("tcadReqMat"), [](QWidget* dono) -> TForm* { return new RequisicaoFalsa(dono); });
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
    Preparar(
        "insert into opepro (cod, opepro) values (2, 'Costura');"
        "insert into cencus (cod, cencus) values (11, 'Corte');"
        "insert into placon (cod, placon) values (12, 'Materiais');"
        "insert into resmer (cod, dat, codcat, codpedpro, codopepro, codcencus, codplacon) "
        "values (60, '2026-03-01', 1, 7, 2, 11, 12);"
        "insert into iteresmer (cod, codresmer, codmer, quaped, quaent, resenc) values "
        "(601, 60, 1, 10, 2, null), (602, 60, 3, 4, 0, 1);"
        "select setval(pg_get_serial_sequence('iteresmer', 'cod'), 900);"
        "select setval(pg_get_serial_sequence('resmer', 'cod'), 90)");
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BalancoBanco::TearDown();
  }
  void Direito(const char* chave, bool concedido) { MudarDireito(QString::fromLatin1(chave), concedido ? 1 : 0); }
  void Abrir(const std::function<void(tcadResMer&)>& acao) {
    AbrirPeloMenuPrincipal({"Produção", "Reserva de Mercadoria"}, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<tcadResMer*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      f->nav->Last();
      QCoreApplication::processEvents();
      acao(*f);
    });
  }
  // Passes of the item dialog, then the dialog closed.
  void Passos(tcadResMer& f, const std::vector<std::vector<std::pair<int, QString>>>& passos,
              const QString& descricao = {}) {
    for (const auto& colunas : passos)
      dialogos.EsperarModal("TmovInsPro", [=](QWidget& w) {
        auto& d = static_cast<TmovInsPro&>(w);
        EXPECT_EQ(d.TipMov, "CadResMer");
        DigitarColunasItens(d, colunas, QString());
        d.mDesIte->setPlainText(descricao);
        return int(mrOk);
      });
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
    f.BitBtn1->click();
  }
  // The panel as it shows: acao reads and fills it and gives the answer.
  void Painel(const std::function<int(PainelEnvioRequisicao&)>& acao) {
    dialogos.EsperarModal("fEnvReqMat", [acao](QWidget& w) {
      auto* painel = w.findChild<PainelEnvioRequisicao*>(QStringLiteral("pEnvReqMat"));
      EXPECT_NE(painel, nullptr);
      return painel ? acao(*painel) : int(mrCancel);
    });
  }
  static void Entregando(PainelEnvioRequisicao& p, int linha, const QString& q) {
    p.gIteReqMat->item(linha, Coluna::cQua)->setText(q);
  }
  // The requisition form shown on its code.
  void RequisicaoAberta(QString* codigo) {
    dialogos.EsperarModal("cadReqMat", [codigo](QWidget& w) {
      *codigo = w.property("AbrirNoCodigo").toString();
      return int(mrOk);
    });
  }
  QString Itens(int codResMer = 60) {
    return Texto(QStringLiteral("select coalesce(string_agg(codmer || ':' || quaped::float8 || '/' || "
                                "coalesce(quaent, 0)::float8 || case when resenc = 1 then 'c' else '' end, ' ' "
                                "order by cod), '') from iteresmer where codresmer = %1")
                     .arg(codResMer));
  }
  QString Requisicoes() {
    return Texto("select coalesce(string_agg(r.entsai || r.codresmer || ':' || r.codpedpro || ',' || r.codcencus "
                 "|| ',' || r.codplacon || '=' || coalesce((select string_agg(i.coditeresmer || 'x' || "
                 "i.qua::float8 || coalesce('@' || nullif(trim(i.numlot), ''), ''), ' ' order by i.cod) from "
                 "itereqma i where i.codreqmat = r.cod), ''), ' ' order by r.cod), '') from reqmat r");
  }
  static QStringList Coluna6(const tcadResMer& f) {
    QStringList c;
    for (int l = 0; l < f.sgIte->rowCount(); ++l) c << Celula(f.sgIte, l, 6).trimmed();
    return c;
  }

  DialogosRoteiro dialogos;
};

TEST_F(ResMerForm, TheMenuRowFollowsTheProductionModule) {
  VerificarLinhaSegueModuloProducao([&](bool ligado) { (*modulos)->Producao = ligado; }, {"Produção", "Reserva de Mercadoria"});
}

TEST_F(ResMerForm, TheGridShowsPendingAndReservedQuantitiesAndTheHeaderItsNames) {
  Abrir([&](tcadResMer& f) {
    ASSERT_EQ(f.CodigoAtual(), 60);
    EXPECT_EQ(f.sgIte->columnCount(), 22);
    for (const auto& [c, titulo] : std::vector<std::pair<int, QString>>{
             {3, "Referência"}, {4, "Mercadoria"}, {5, "Uni"}, {6, "Qtd Pendente"}, {15, "Tam"}, {16, "Cód"},
             {17, "Padrão"}, {21, "Qtd Pedida"}}) {
      EXPECT_EQ(f.sgIte->horizontalHeaderItem(c)->text(), titulo);
      EXPECT_FALSE(f.sgIte->isColumnHidden(c)) << c;
    }
    for (int c : {0, 1, 2, 7, 8, 9, 10, 11, 12, 13, 14, 18, 19, 20}) EXPECT_TRUE(f.sgIte->isColumnHidden(c)) << c;
    EXPECT_EQ(Coluna6(f), QStringList({"8,00", "0,00"}));
    EXPECT_EQ(Celula(f.sgIte, 0, 21).trimmed(), "10,00");
    EXPECT_EQ(Celula(f.sgTot, 0, 6).trimmed(), "8,00");
    EXPECT_EQ(Celula(f.sgTot, 0, 21).trimmed(), "14,00");
    EXPECT_EQ(f.eOpePro->text(), "Costura");
    EXPECT_EQ(f.eCenCus->text(), "Corte");
    EXPECT_EQ(f.ePlaCon->text(), "Materiais");
    EXPECT_EQ(f.eCat->text(), "Loja");
    EXPECT_FALSE(f.lReq->isVisibleTo(&f));
    EXPECT_GE(f.sgIte->font().pointSize(), 7);
  });
}

TEST_F(ResMerForm, ANewReservationTakesTodayAndTheCompanyAndItemsMoveNoStock) {
  const QString estoque = Estoques();
  Abrir([&](tcadResMer& f) {
    f.nav->Insert();
    QCoreApplication::processEvents();
    f.eCodPedPro->setFocus();
    QTest::keyClicks(f.eCodPedPro, "9");
    f.eCodCenCus->setFocus();
    QTest::keyClicks(f.eCodCenCus, "11");
    f.eCodPlaCon->setFocus();
    f.nav->Post();
    ASSERT_EQ(Texto("select dat || ' ' || codcat || ' ' || codpedpro || ' ' || codcencus from resmer where cod > 90"),
              "2026-03-10 1 9 11");
    EXPECT_EQ(f.eCenCus->text(), "Corte");
    const int cod = f.CodigoAtual();
    Passos(f, {{{1, "3"}}, {{2, "2"}, {1, "1"}}});
    EXPECT_EQ(Itens(cod), "1:3/0 2:2/0 1:1/0");
    EXPECT_EQ(Coluna6(f), QStringList({"3,00", "2,00", "1,00"}));
    // Changing the second item: the item dialog on it, the quantity 5.
    f.sgIte->setCurrentCell(1, 3);
    dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      EXPECT_EQ(d.eQua->text(), "2,00");
      EXPECT_EQ(d.eCodMer->text(), "CAM");
      DigitarColunasItens(d, std::vector<std::pair<int, QString>>{{2, "5"}}, QString());
      return int(mrOk);
    });
    f.SpeedButton3->click();
    EXPECT_EQ(Itens(cod), "1:3/0 2:5/0 1:1/0");
    f.sgIte->setCurrentCell(0, 3);
    dialogos.EsperarMensagem("Deseja excluir o item selecionado?", 2);
    f.SpeedButton1->click();
    EXPECT_EQ(Itens(cod), "1:3/0 2:5/0 1:1/0");
    dialogos.EsperarMensagem("Deseja excluir o item selecionado?", 1);
    f.SpeedButton1->click();
    EXPECT_EQ(Itens(cod), "2:5/0 1:1/0");
    EXPECT_EQ(f.sgIte->rowCount(), 2);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(Estoques(), estoque);
  EXPECT_FALSE(conexao->InTransaction());
}

// With CadPed.SomQuaRefRep a product already reserved adds to its item and
// keeps what was delivered; without it, or with a description, every entry
// is an item of its own.
TEST_F(ResMerForm, TheRepeatedProductRuleFollowsTheRight) {
  struct Caso {
    bool direito;
    const char* descricao;
    const char* itens;
  };
  for (const Caso& c : {Caso{false, "", "1:10/2 3:4/0c 1:3/0"}, Caso{true, "", "1:13/2 3:4/0c"},
                        Caso{true, "Urgente", "1:10/2 3:4/0c 1:3/0"}}) {
    SCOPED_TRACE(c.itens);
    Preparar("delete from iteresmer where cod > 602; update iteresmer set quaped = 10 where cod = 601");
    Direito("CadPed.SomQuaRefRep", c.direito);
    Abrir([&](tcadResMer& f) { Passos(f, {{{1, "3"}}}, QString::fromUtf8(c.descricao)); });
    EXPECT_EQ(Itens(), QString::fromLatin1(c.itens));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
}

TEST_F(ResMerForm, ARequisitionOfThreeOutOfEightLowersBothStocksAndOpensTheRequisition) {
  QString aberta;
  Abrir([&](tcadResMer& f) {
    Painel([](PainelEnvioRequisicao& p) {
      EXPECT_EQ(p.gIteReqMat->rowCount(), 2);
      EXPECT_EQ(Celula(p.gIteReqMat, 0, Coluna::cQuaSal), "8");
      EXPECT_EQ(Celula(p.gIteReqMat, 0, Coluna::cQua), "8");
      EXPECT_EQ(Celula(p.gIteReqMat, 1, Coluna::cQua), "");   // the closed item
      EXPECT_TRUE(p.gIteReqMat->isColumnHidden(Coluna::cSel));
      EXPECT_FALSE(p.gIteReqMat->isColumnHidden(Coluna::cNumLot));
      EXPECT_EQ(p.bConfirmar->text(), "Gerar Requisição");
      Entregando(p, 0, "3");
      p.gIteReqMat->item(0, Coluna::cNumLot)->setText("L7");
      EXPECT_EQ(p.eQuaTot->text(), "3,00");
      return int(mrOk);
    });
    RequisicaoAberta(&aberta);
    f.bRequisicao->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Coluna6(f), QStringList({"5,00", "0,00"}));
    EXPECT_TRUE(f.lReq->isVisibleTo(&f));
  });
  EXPECT_EQ(Itens(), "1:10/5 3:4/0c");
  EXPECT_EQ(Requisicoes(), "S60:7,11,12=601x3@L7");
  EXPECT_EQ(aberta, Texto("select max(cod) from reqmat"));
  EXPECT_EQ(Estoques(), "1:7/7 2:5/5 3:4/4");
  EXPECT_EQ(Contar("select count(*) from log where tipmov = 'ResMer' and ope like 'Gerou%'"), 1);
  EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(ResMerForm, GeneratingNeedsItsRight) {
  Direito("CadResMer.GerReqMat", false);
  Abrir([&](tcadResMer& f) {
    dialogos.EsperarMensagem("Não tem permissão de Gerar Requisição", 1);
    f.GerarRequisicao1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(Requisicoes(), "");
}

TEST_F(ResMerForm, EverythingDeliveredOffersNothing) {
  Preparar("update iteresmer set quaent = quaped");
  Abrir([&](tcadResMer& f) {
    dialogos.EsperarMensagem("todos os produtos já foram entregues", 1);
    f.GerarRequisicao1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(Requisicoes(), "");
}

// A closed item's balance is open for the shared check: the panel shows,
// and every "Entregando" at 0 writes a header without lines.
TEST_F(ResMerForm, OnlyClosedBalancesWriteAHeaderWithoutLines) {
  Preparar("update iteresmer set quaent = quaped where cod = 601");
  QString aberta;
  Abrir([&](tcadResMer& f) {
    Painel([](PainelEnvioRequisicao& p) {
      EXPECT_EQ(Celula(p.gIteReqMat, 1, Coluna::cQuaSal), "0");
      return int(mrOk);
    });
    RequisicaoAberta(&aberta);
    f.GerarRequisicao1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(Requisicoes(), "S60:7,11,12=");
  EXPECT_FALSE(aberta.isEmpty());
  EXPECT_EQ(Estoques(), "1:10/10 2:5/5 3:4/4");
}

// "&Zerar", then "&Inserir" with 7 of CAM P whose two rows have 4 and 5
// left: 4 and 3; then 10 more is refused and changes nothing.
TEST_F(ResMerForm, InsertingSpreadsAQuantityOverTheProductsRows) {
  Preparar("update iteresmer set quaped = 4, quaent = 0 where cod = 601;"
           "insert into iteresmer (cod, codresmer, codmer, quaped, quaent) values (603, 60, 1, 5, 0)");
  Abrir([&](tcadResMer& f) {
    Painel([this](PainelEnvioRequisicao& p) {
      p.bZer->click();
      EXPECT_EQ(p.eQuaTot->text(), "0");
      dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
        auto& d = static_cast<TmovInsPro&>(w);
        EXPECT_EQ(d.TipMov, "CadReqMat");
        DigitarColunasItens(d, std::vector<std::pair<int, QString>>{{1, "7"}}, QString());
        return int(mrOk);
      });
      dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
        DigitarColunasItens(static_cast<TmovInsPro&>(w), std::vector<std::pair<int, QString>>{{1, "10"}}, QString());
        return int(mrOk);
      });
      dialogos.EsperarMensagem("Saldo Insuficiente para o Tamanho", 1);
      dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
        DigitarColunasItens(static_cast<TmovInsPro&>(w), std::vector<std::pair<int, QString>>{{2, "1"}}, QString());
        return int(mrOk);
      });
      dialogos.EsperarMensagem("O produto informado não existe nesse pedido", 1);
      dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
      p.bIns->click();
      QStringList entregando;
      for (int l = 0; l < p.gIteReqMat->rowCount(); ++l) entregando << Celula(p.gIteReqMat, l, Coluna::cQua);
      EXPECT_EQ(entregando, QStringList({"4", "", "3"}));
      EXPECT_EQ(p.eQuaTot->text(), "7,00");
      return int(mrCancel);
    });
    f.GerarRequisicao1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(Requisicoes(), "");
}

// Without CadReqMat.ReqEstNeg the stock is checked and the panel comes
// back; a product without a stock row passes.
TEST_F(ResMerForm, TheStockCheckFollowsTheNegativeStockRight) {
  Preparar("update iteest set estest = 2 where codmer = 1;"
           "insert into iteresmer (cod, codresmer, codmer, quaped, quaent) values (603, 60, 12, 2, 0)");
  for (bool direito : {false, true}) {
    SCOPED_TRACE(direito);
    Direito("CadReqMat.ReqEstNeg", direito);
    Abrir([&](tcadResMer& f) {
      Painel([](PainelEnvioRequisicao& p) {
        Entregando(p, 0, "3");
        return int(mrOk);
      });
      if (direito) {
        QString aberta;
        RequisicaoAberta(&aberta);
      } else {
        dialogos.EsperarMensagem("O estoque atual do produto CAM-Camisa é 2,00, não é possível gerar requisição.", 1);
        Painel([](PainelEnvioRequisicao& p) {
          EXPECT_EQ(Celula(p.gIteReqMat, 0, Coluna::cQua), "3");   // the user's values kept
          return int(mrCancel);
        });
      }
      f.GerarRequisicao1->trigger();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
    EXPECT_EQ(Requisicoes(), direito ? "S60:7,11,12=601x3 603x2" : "");
  }
  // The product without a stock row gets one, from zero.
  EXPECT_EQ(Estoques(), "1:-1/7 2:5/5 3:4/4 12:-2/-2");
}

// With CadPed.EntMaiPed (granted by default) "Entregando" may pass the
// balance; without it the typed value is refused and put back.
TEST_F(ResMerForm, DeliveringMoreThanTheBalanceFollowsItsRight) {
  for (bool direito : {false, true}) {
    SCOPED_TRACE(direito);
    Preparar("update iteresmer set quaent = 2 where cod = 601; delete from itereqma; delete from reqmat");
    Direito("CadPed.EntMaiPed", direito);
    Abrir([&](tcadResMer& f) {
      Painel([&](PainelEnvioRequisicao& p) {
        Entregando(p, 0, "12");
        EXPECT_EQ(Celula(p.gIteReqMat, 0, Coluna::cQua), direito ? "12" : "8");
        return int(mrOk);
      });
      if (!direito) dialogos.EsperarMensagem("A quantidade entregue foi maior que a quantidade pedida", 1);
      QString aberta;
      RequisicaoAberta(&aberta);
      f.GerarRequisicao1->trigger();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
    EXPECT_EQ(Itens(), direito ? "1:10/14 3:4/0c" : "1:10/10 3:4/0c");
  }
}

// A stock failure at the second line leaves nothing: no header, no line,
// no stock moved, nothing delivered; the requisition form still opens.
TEST_F(ResMerForm, AFailureAtTheSecondLineKeepsNothing) {
  Preparar("insert into iteresmer (cod, codresmer, codmer, quaped, quaent) values (603, 60, 2, 3, 0)");
  Executar("create function falha_estoque() returns trigger language plpgsql as $$ begin "
           "if new.codmer = 2 then raise exception 'estoque travado'; end if; return new; end $$");
  Executar("create trigger falha_estoque before update on iteest for each row execute function falha_estoque()");
  QString aberta;
  Abrir([&](tcadResMer& f) {
    Painel([](PainelEnvioRequisicao&) { return int(mrOk); });
    dialogos.EsperarMensagem("estoque travado", 1);
    RequisicaoAberta(&aberta);
    f.GerarRequisicao1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_FALSE(aberta.isEmpty());
  EXPECT_EQ(Requisicoes(), "");
  EXPECT_EQ(Itens(), "1:10/2 3:4/0c 2:3/0");
  EXPECT_EQ(Estoques(), "1:10/10 2:5/5 3:4/4");
}

TEST_F(ResMerForm, ConcludingClosesTheMarkedItems) {
  Preparar("insert into iteresmer (cod, codresmer, codmer, quaped, quaent) values (603, 60, 2, 3, 0)");
  Abrir([&](tcadResMer& f) {
    Painel([](PainelEnvioRequisicao& p) {
      EXPECT_FALSE(p.bIns->isVisibleTo(&p));
      EXPECT_FALSE(p.bZer->isVisibleTo(&p));
      EXPECT_FALSE(p.gIteReqMat->isColumnHidden(Coluna::cSel));
      EXPECT_TRUE(p.gIteReqMat->isColumnHidden(Coluna::cNumLot));
      EXPECT_EQ(p.bConfirmar->text(), "Concluir");
      p.gIteReqMat->item(2, Coluna::cSel)->setCheckState(Qt::Checked);
      return int(mrOk);
    });
    dialogos.EsperarMensagem("Reserva Concluida", 1);
    f.ConcluirReserva1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Coluna6(f), QStringList({"8,00", "0,00", "0,00"}));
  });
  EXPECT_EQ(Itens(), "1:10/2 3:4/0c 2:3/0c");
  EXPECT_EQ(Estoques(), "1:10/10 2:5/5 3:4/4");
}

// Concluded (nothing pending): editing warns and leaves only the fields of
// ResMer.Campos in \ini\TabGer.ini; a change is logged with the former value.
TEST_F(ResMerForm, AConcludedReservationLocksItsHeaderButTheListedFields) {
  Preparar("update iteresmer set quaent = quaped where cod = 601");
  TIni(pasta->Arquivo("ini/TabGer.ini")).WriteString("ResMer.Campos", "CodCenCus", "1");
  Abrir([&](tcadResMer& f) {
    dialogos.EsperarMensagem("Alguns campos não serão alterados pois esse pedido já está concluído", 1);
    f.nav->Edit();
    EXPECT_TRUE(f.eCodPedPro->isReadOnly());
    EXPECT_TRUE(f.eDat->isReadOnly());
    EXPECT_FALSE(f.eCodCenCus->isReadOnly());
    f.eCodCenCus->setFocus();
    f.eCodCenCus->selectAll();
    QTest::keyClicks(f.eCodCenCus, "13");
    f.eCodPedPro->setFocus();
    f.nav->Post();
    EXPECT_FALSE(f.eCodPedPro->isReadOnly());
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(Texto("select codcencus from resmer where cod = 60"), "13");
  EXPECT_EQ(Texto("select camalt || '|' || obs from log where tipmov = 'ResMer' and ope = 'Alteração'"),
            "codcencus|Valor Anterior = 11");
}

TEST_F(ResMerForm, DeletingTheReservationLeavesItsRequisitions) {
  Preparar("insert into reqmat (cod, codresmer, entsai, codpedpro, codcencus, codplacon) values (70, 60, 'S', 7, 11, 12);"
           "insert into itereqma (codreqmat, coditeresmer, codmer, qua) values (70, 601, 1, 2)");
  Abrir([&](tcadResMer& f) {
    dialogos.EsperarMensagem("Confirma Exclusão?", 1);
    try {
      f.nav->Delete();
    } catch (const std::exception&) {
    }
    QCoreApplication::processEvents();
  });
  EXPECT_EQ(Contar("select count(*) from resmer where cod = 60"), 0);
  EXPECT_EQ(Contar("select count(*) from iteresmer where codresmer = 60"), 0);
  EXPECT_EQ(Requisicoes(), "S60:7,11,12=601x2");
  EXPECT_EQ(Estoques(), "1:10/10 2:5/5 3:4/4");
}

// The printed bands on a text layout: every item, or without
// CadPed.ImpRefQuaZer only those with a pending quantity; with
// ImpPedSaiOrdSecMer the items in section groups; with ImpResMerGraTam one
// row per reference and colour with the sizes across.
TEST_F(ResMerForm, PrintedBandsWithAndWithoutZeroRowsAndInSectionGroups) {
  QFile arquivo(pasta->Arquivo("ini/ImpResMer.ini"));
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write(LayoutPedidoTeste({{"pIniRel", {}},
                                   {"pCabPag", {"Tamanhos"}},
                                   {"pCabNiv1", {"secmer"}},
                                   {"pNiv1", {"codBar", "Mer", "Uni", "QuaPed", "QuaVen", "CodPad", "Pad", "Tam",
                                              "tamanhos", "CodSecMer", "SecMer"}},
                                   {"pRodNiv1", {"SomValSecMer"}},
                                   {"pNiv3", {}},
                                   {"pFinRel", {}}},
                                  QStringLiteral("reserva.txt")));
  arquivo.close();
  Preparar("insert into padmer (cod, padmer) values ('01', 'Azul');"
           "insert into iteresmer (cod, codresmer, codmer, quaped, quaent) values (603, 60, 99, 1, 0)");
  Preparar("insert into tamanho (tam, ord) values ('P', 1), ('G', 2);"
           "insert into iteresmer (cod, codresmer, codmer, quaped, quaent) values (604, 60, 2, 3, 0)");
  struct Caso {
    bool zerados, grupos, grade;
    const char* dourado;
    const char* antes = "";
  };
  // The last: in section groups without the zero rows, where the first row
  // of each section (BLU closed, CAM P delivered) is left out: both
  // sections keep their header and footer.
  for (const Caso& c : {Caso{true, false, false, "reserva_todos.txt"}, Caso{false, false, false, "reserva_pendentes.txt"},
                        Caso{true, true, false, "reserva_secoes.txt"}, Caso{false, false, true, "reserva_grade.txt"},
                        Caso{false, true, false, "reserva_secoes_pendentes.txt",
                             "update iteresmer set quaent = quaped where cod = 601"}}) {
    SCOPED_TRACE(c.dourado);
    if (*c.antes) Preparar(c.antes);
    Direito("CadPed.ImpRefQuaZer", c.zerados);
    {
      TIni config(pasta->Arquivo("ini/config.ini"));
      config.WriteString("Geral", "ImpPedSaiOrdSecMer", c.grupos ? "1" : "0");
      config.WriteString("Geral", "ImpResMerGraTam", c.grade ? "1" : "0");
    }
    SaidasGravadas gravadas;
    Abrir([&](tcadResMer& f) {
      dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
      f.Pedido1->trigger();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
    QByteArray texto;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
    CompararComDourado(texto, QStringLiteral("inventory/reservations/tests/dados/") + QLatin1String(c.dourado));
  }
}

TEST_F(ResMerForm, EnteringTheGridOfANewReservationStoresItAndAsksForItems) {
  Abrir([&](tcadResMer& f) {
    f.nav->Insert();
    QCoreApplication::processEvents();
    f.eCodPedPro->setFocus();
    QTest::keyClicks(f.eCodPedPro, "8");
    dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
      DigitarColunasItens(static_cast<TmovInsPro&>(w), std::vector<std::pair<int, QString>>{{3, "2"}}, QString());
      return int(mrOk);
    });
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
    f.sgIte->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(Texto("select r.codpedpro || '=' || i.codmer || ':' || i.quaped::float8 from resmer r join iteresmer i "
                  "on i.codresmer = r.cod where r.cod > 90"),
            "8=3:2");
}

// The catalogue grants the form by default; taken away, the menu row
// refuses it.
TEST_F(ResMerForm, TheFormFollowsItsRight) {
  EXPECT_EQ(Texto("select valdef from cadastro where lower(cad) = 'cadresmer'"), "1");
  Direito("CadResMer", false);
  dialogos.EsperarMensagem("Você não tem permissão", 1);
  AbrirPeloMenuPrincipal({"Produção", "Reserva de Mercadoria"},
                         [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// A reservation written from a production order's operation (its
// composition exploded over the order's first-stage items) shows its items.
TEST_F(ResMerForm, AReservationMadeForAProductionOrderShowsItsItems) {
  Preparar("insert into mercador (cod, codbar, mer, uni) values (20, 'VES', 'Vestido', 'PC');"
           "insert into commer (cod, codmermas, codmersla, qua, codopepromer) values (101, 20, 1, 2, 2), "
           "(102, 20, 3, 1, 5);"
           "insert into transfer (cod, codpedpro, sitdes) values (1, 8, 0);"
           "insert into itetra (codtra, codmer, qua) values (1, 20, 3)");
  std::vector<MaterialReserva> materiais;
  dialogos.EsperarMensagem("Reserva cadastrada", 1);
  ReservarMateriaisProducao(8, 2, materiais);
  Abrir([&](tcadResMer& f) {
    ASSERT_EQ(Texto("select codpedpro || '/' || codopepro from resmer where cod = " + QString::number(f.CodigoAtual())),
              "8/2");
    EXPECT_EQ(f.sgIte->rowCount(), 1);
    EXPECT_EQ(Celula(f.sgIte, 0, 3), "CAM");
    EXPECT_EQ(Coluna6(f), QStringList({"6,00"}));
    EXPECT_EQ(f.eOpePro->text(), "Costura");
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
