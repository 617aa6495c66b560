// test-label: gui
// Exchanges inside a sale of "Cadastro de Vendas" as a person uses them,
// offscreen on a real database: the form opened by the main menu with
// NfeNew "1", "Carregar Troca" through the document reading dialog (the
// exchange typed by its code), "Remover Troca", the returned goods of
// "Produtos da Devolução", and a new sale that takes its customer's pending
// exchange or starts with its returned goods.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <utility>
#include <vector>

#include "foundation/db/dataset.h"
#include "foundation/geral/novonavi.h"
#include "foundation/relogio.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/editbarr.h"
#include "sales/documents/movleipedsai.h"
#include "sales/documents/registro.h"
#include "sales/order/cadpedsainew.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/tests/form_venda_teste.h"

namespace {

class TrocaVendaNova : public FormVendaTeste {
protected:
  void SetUp() override {
    FormVendaTeste::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosDocumentosVenda();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 5, 4), QTime(10, 0)); });
    CalcularImpostosItens = false;
    UsarDevolucaoAutomatica = false;
    // Sale 10 of customer 1: two shirts (sub-section 1) of 50.00.  Exchange
    // 30 of the same customer: three shirts at 10.00; exchange 31 of
    // customer 2.
    Exec("insert into config (con, val) values ('NfeNew', '1')");
    Exec("insert into vendedor (cod, ven) values (1, 'Beto')");
    Exec("insert into categori (cod, cat) values (1, 'Loja')");
    Exec("insert into cliente (cod, raz, fan, ativo, blo) values (1, 'Ana Ltda', 'Ana', 1, 0), "
         "(2, 'Bia Ltda', 'Bia', 1, 0)");
    Exec("insert into subsecmer (cod, subsecmer) values (1, 'CAMISA'), (2, 'CALCA')");
    Exec("insert into mercador (cod, codbar, mer, uni, valven, valcus, ativo, codsubsecmer) values "
         "(7, '200', 'Camisa', 'UN', 10, 6, 1, 1), (8, '300', 'Calca', 'UN', 5, 2, 1, 2)");
    Exec("insert into iteest (codest, codmer, estest, estatu) values (3, 7, 50, 50), (3, 8, 50, 50)");
    Exec("insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valliq, valcom, pordesvis, bai, codcom, "
         "vencon, conrec, codtrodev, valdestro) values (10, '2026-05-04', 1, 1, 1, 100, 100, 0, 0, 0, 0, 1, 0, 0, 0)");
    Exec("insert into itepedsa (codped, codmer, quaven, valven, porcom) values (10, 7, 2, 50, 0)");
    Exec("select setval(pg_get_serial_sequence('pedsai', 'cod'), 10)");
    Exec("insert into trodev (cod, dat, codcli, codven, valliq, codpedsai) values (30, '2026-05-01', 1, 1, 30, 0), "
         "(31, '2026-05-01', 2, 1, 15, 0)");
    Exec("select setval(pg_get_serial_sequence('trodev', 'cod'), 40)");
    Exec("insert into itetrode (codtrodev, codmer, qua, val) values (30, 7, 3, 10), (31, 8, 1, 15)");
    for (const char* d : {"CadPedSai", "CadPedSai.VisTotPed", "CadPedSai.VisVenOutVen", "CadPedSai.Alt",
                          "CadPedSai.VisConPag", "CadPedSai.VisVen", "CadPedSai.VisCat"})
      MudarDireito(d, 1);
    for (const char* d : {"CadPedSai.TroMesSubSec", "CadPedSai.SolNumTab", "CadPedSai.IniInsPro", "CadPedSai.AviLimCre",
                          "CadPedSai.AviCliDev", "CadPedSai.SolConPag", "CadPedSai.Rom", "CadTroDev.VisUltVen",
                          "CadPedSai.VisUltVen", "CadPedSai.InsAceAut", "CadPedSai.CarTroAut"})
      MudarDireito(d, 0);
    ControlarAcesso = true;
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Relogio::DefinirAgora({});
    FormVendaTeste::TearDown();
  }
  // "Carregar Troca" with the exchange typed into the reading dialog; the
  // messages that follow answered in order.
  void CarregarTroca(tcadPedSai& f, const QString& troca,
                     const std::vector<std::pair<const char*, int>>& mensagens = {}) {
    dialogos.EsperarModal("MovLeiPedSai", [troca](QWidget& w) {
      auto& d = static_cast<tMovLeiPedSai&>(w);
      EXPECT_EQ(d.Tip, 8);
      QTest::keyClicks(d.eCodPed, troca);
      if (!d.bCon->isEnabled()) return int(mrCancel);
      d.bCon->click();
      return d.ModalResult();
    });
    for (const auto& [m, resposta] : mensagens) dialogos.EsperarMensagem(QString::fromUtf8(m), resposta);
    ASSERT_TRUE(f.CarregarTroca1->isVisible());
    f.CarregarTroca1->trigger();
  }
  // "codtrodev/valdestro/valliq" of the sale.
  QString Venda(int cod = 10) {
    return Texto(QString("select codtrodev || '/' || valdestro::float8 || '/' || valliq::float8 from pedsai where cod = %1")
                     .arg(cod));
  }
  QString Estoques() {
    return Texto("select string_agg(codmer || ':' || estatu::float8 || '/' || estest::float8, ' ' order by codmer) "
                 "from iteest where codest = 3");
  }
  void EsperarItem(const QString& referencia, const QString& quantidade, const QString& preco = {}) {
    dialogos.EsperarModal("TmovInsPro", [referencia, quantidade, preco](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      d.eCodMer->setFocus();
      QTest::keyClicks(d.eCodMer, referencia);
      QTest::keyClick(d.eCodMer, Qt::Key_Return);
      Digitar(d.eQua, quantidade);
      if (!preco.isEmpty()) d.eVal->setText(preco);
      d.bAdi->click();
      return d.ModalResult();
    });
  }
  void EsperarFim() {
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  }
  // The navigator's insert, then the timer's step that opens the panel.
  static void Inserir(tcadPedSai& f) {
    try {
      f.nav->Insert();
    } catch (const tMeuErro&) {
    }
    f.Timer1Timer();
  }
};

TEST_F(TrocaVendaNova, TrocaDeOutroClienteERecusada) {
  AbrirVendasPeloMenu<tcadPedSaiNew>([this](tcadPedSaiNew& f) {
    CarregarTroca(f, "31", {{"Troca com cliente diferente do cliente da venda", 1}});
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Venda(), "0/0/100");
  EXPECT_EQ(Contar("select codpedsai from trodev where cod = 31"), 0);
}

// With TroMesSubSec: three shirts returned against two sold asks;
// "&Alterar a venda" leaves sale and exchange as they were.
TEST_F(TrocaVendaNova, MaisPecasDaSubsecaoQueAVendaPerguntaEAlterarAVendaNaoMudaNada) {
  MudarDireito("CadPedSai.TroMesSubSec", 1);
  AbrirVendasPeloMenu<tcadPedSaiNew>([this](tcadPedSaiNew& f) {
    CarregarTroca(f, "30", {{"Na devolução há 3 peça(s) de CAMISA, porém na venda só há 2 peça(s). Deseja:", 1}});
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Venda(), "0/0/100");
  EXPECT_EQ(Contar("select codpedsai from trodev where cod = 30"), 0);
}

// A received sale gets an instalment "Troca" of minus the credit, due
// today; the removal (ManTroDev "0") deletes it with the exchange, whose
// goods leave the stock again.
TEST_F(TrocaVendaNova, VendaRecebidaGanhaParcelaTrocaQueARemocaoApaga) {
  Exec("update pedsai set conrec = 1");
  Exec("insert into receber (cod, codped, codcli) values (900, 10, 1)");
  AbrirVendasPeloMenu<tcadPedSaiNew>([this](tcadPedSaiNew& f) {
    CarregarTroca(f, "30");
    EXPECT_EQ(Venda(), "30/30/70");
    EXPECT_EQ(Texto("select numpar || ' ' || vlrpag::float8 || ' ' || datven || ' ' || pag from parrec "
                    "where codrec = 900"),
              "Troca -30 2026-05-04 0");
    EXPECT_EQ(Contar("select codpedsai from trodev where cod = 30"), 10);
    dialogos.EsperarMensagem("Deseja remover a troca?", 1);
    f.RemoverTroca1->trigger();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Venda(), "0/0/100");
  EXPECT_EQ(Contar("select count(*) from parrec where codrec = 900"), 0);
  EXPECT_EQ(Contar("select count(*) from trodev where cod = 30"), 0);
  EXPECT_EQ(Contar("select count(*) from itetrode where codtrodev = 30"), 0);
  EXPECT_EQ(Estoques(), "7:47/47 8:50/50");
}

TEST_F(TrocaVendaNova, VendaRecebidaSemReceberNaoCarregaNada) {
  Exec("update pedsai set conrec = 1");
  AbrirVendasPeloMenu<tcadPedSaiNew>([this](tcadPedSaiNew& f) {
    CarregarTroca(f, "30", {{"Receber não encontrado", 1}});
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Venda(), "0/0/100");
  EXPECT_EQ(Contar("select codpedsai from trodev where cod = 30"), 0);
}

// ManTroDev "1": the exchange stays as a free credit, its goods in stock,
// and the reading dialog offers it again.
TEST_F(TrocaVendaNova, RemoverComManTroDevUmLiberaATroca) {
  Exec("insert into config (con, val) values ('ManTroDev', '1')");
  AbrirVendasPeloMenu<tcadPedSaiNew>([this](tcadPedSaiNew& f) {
    CarregarTroca(f, "30");
    EXPECT_EQ(Venda(), "30/30/70");
    dialogos.EsperarMensagem("Deseja remover a troca?", 1);
    f.RemoverTroca1->trigger();
    EXPECT_EQ(Venda(), "0/0/100");
    CarregarTroca(f, "30");
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Venda(), "30/30/70");
  EXPECT_EQ(Estoques(), "7:50/50 8:50/50");
}

// Two returned items of 2 x 10.00 and 1 x 5.00: the sale's own exchange is
// worth 25.00, the sale's credit too, the goods back in stock.
TEST_F(TrocaVendaNova, ProdutosDaDevolucaoFazemOCreditoDaVenda) {
  AbrirVendasPeloMenu<tcadPedSaiNew>([this](tcadPedSaiNew& f) {
    EsperarItem("200", "2", "10");
    EsperarItem("300", "1", "5");
    EsperarFim();
    f.SpeedButton17->click();
    EXPECT_EQ(f.sgIteTroDev->rowCount(), 2);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  const int troca = Contar("select cod from trodev where codpedsai = 10");
  EXPECT_GT(troca, 40);
  EXPECT_EQ(Texto(QString("select valliq::float8 || ' ' || codcli from trodev where cod = %1").arg(troca)), "25 1");
  EXPECT_EQ(Venda(), QString::number(troca) + "/25/75");
  EXPECT_EQ(Estoques(), "7:52/52 8:51/51");
}

// A new sale of a customer with one pending exchange takes it with its
// first item (CarTroAut).
TEST_F(TrocaVendaNova, NovaVendaLevaATrocaPendenteDoCliente) {
  MudarDireito("CadPedSai.CarTroAut", 1);
  AbrirVendasPeloMenu<tcadPedSaiNew>([this](tcadPedSaiNew& form) {
    tcadPedSai* f = &form;
    dialogos.EsperarModal("fInsPed", [f](QWidget&) {
      Digitar(f->eCodCli_n1, "1");
      f->Timer1Timer();
      f->BitBtn->click();
      return int(mrOk);
    });
    EsperarItem("200", "4");
    EsperarFim();
    Inserir(*f);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  const int venda = Contar("select max(cod) from pedsai");
  EXPECT_GT(venda, 10);
  EXPECT_EQ(Venda(venda), "30/30/10");
  EXPECT_EQ(Contar("select codpedsai from trodev where cod = 30"), venda);
}

// "Inserir Devolução (Troca) primeiro": the returned goods come before any
// item; the first confirmation writes the sale's header and its exchange.
TEST_F(TrocaVendaNova, DevolucaoPrimeiroCriaAVendaComSuaTroca) {
  AbrirVendasPeloMenu<tcadPedSaiNew>([this](tcadPedSaiNew& form) {
    tcadPedSai* f = &form;
    dialogos.EsperarModal("fInsPed", [f](QWidget&) {
      Digitar(f->eCodCli_n1, "1");
      f->Timer1Timer();
      f->cbInsDevPri->setChecked(true);
      f->BitBtn->click();
      return int(mrOk);
    });
    EsperarItem("300", "2", "5");
    EsperarFim();
    Inserir(*f);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  const int venda = Contar("select max(cod) from pedsai");
  EXPECT_GT(venda, 10);
  const int troca = Contar(QString("select cod from trodev where codpedsai = %1").arg(venda));
  EXPECT_GT(troca, 40);
  EXPECT_EQ(Texto(QString("select valliq::float8 from trodev where cod = %1").arg(troca)), "10");
  EXPECT_EQ(Texto(QString("select codcli || ' ' || valdestro::float8 from pedsai where cod = %1").arg(venda)), "1 10");
  EXPECT_EQ(Estoques(), "7:50/50 8:52/52");
}

}  // namespace
