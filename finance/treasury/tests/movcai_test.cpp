// test-label: db
// The desk cash register as the operator reaches it: "Comercial > Caixa"
// with the right to move the cash register, on this computer's desk, the
// operation typed by code and run by "Efetuar" on the simulated printer.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QTest>

#include "business/sql_meu.h"
#include "business/tipos_caixa.h"
#include "finance/treasury/caixa/dados_pagamento.h"
#include "finance/treasury/caixa/movcai.h"
#include "finance/treasury/caixa/parcela_caixa.h"
#include "finance/treasury/caixa/recebimento_parcela_caixa.h"
#include "finance/treasury/tests/banco_tesouraria.h"
#include "finance/treasury/tests/caixa_roteiro_teste.h"
#include "foundation/relogio.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/registro.h"
#include "sales/documents/movleipedsai.h"

namespace {

class MovCaiTeste : public CaixaRoteiroTeste<BancoTesouraria> {
protected:
  MovCaiTeste() : CaixaRoteiroTeste(QDateTime(QDate(2026, 6, 10), QTime(9, 0))) {}
  void SetUp() override {
    CaixaRoteiroTeste::SetUp();
    if (HasFatalFailure()) return;
    CriarTiposCaixaFixos();
    Exec("insert into caixa (cod, nomcom, saldin, salche, cup, porcup, ativo) values "
         "(1, 'OUTRO', 500, 0, 0, 'COM2', 1), (2, 'CAIXA01', 100, 40, 0, 'COM1', 1)");
    Pg.gNomeComputador = QStringLiteral("CAIXA01");
  }

  // Opens "Comercial > Caixa" and runs acao on the register while it is
  // shown; false when no register was shown.
  bool AbrirCaixa(std::function<void(tMovCai&)> acao) {
    bool mostrado = false;
    dialogos.EsperarModal("MovCai", [&](QWidget& w) {
      mostrado = true;
      acao(dynamic_cast<tMovCai&>(w));
      return int(mrCancel);
    });
    QAction* item = ItemDoMenu("Co&mercial", "Caixa");
    if (!item) return false;
    item->trigger();
    QCoreApplication::processEvents();
    return mostrado;
  }
  static void Digitar(tMovCai& f, const QString& codigo) { f.findChild<QLineEdit*>("eCodTipCai")->setText(codigo); }
  static QString Texto(tMovCai& f, const char* nome) { return f.findChild<QLineEdit*>(nome)->text(); }

  // The order-reading dialog as the program registers it, the operator
  // typing the order's code and confirming.
  void LerPedidoNoDialogo(const QString& codigo) {
    if (!FormularioRegistrado(QStringLiteral("tMovLeiPedSai"))) RegistrarFormulario<tMovLeiPedSai>();
    dialogos.EsperarModal("MovLeiPedSai", [codigo](QWidget& w) {
      auto& d = static_cast<tMovLeiPedSai&>(w);
      QTest::keyClicks(d.eCodPed, codigo);
      if (!d.bCon->isEnabled()) return int(mrCancel);
      d.bCon->click();
      return d.ModalResult();
    });
  }
  // A sale of 30,00 sold for 27,00 on the desk that prints coupons.
  void VendaParaCupom() {
    Exec("update caixa set cup = 1 where cod = 2");
    Exec("insert into cliente (cod, raz, fan) values (1, 'Cliente Um', 'UM')");
    Exec("insert into mercador (cod, codbar, mer, uni, aliicm) values (1, 'CAN', 'Caneta', 'UN', 12)");
    Exec("insert into pedsai (cod, dat, codcli, valbru, valliq, notfisimp, bai, vencon) values (7, '2026-06-10', 1, 30, 27, 0, 0, 1)");
    Exec("update pedsai set valdes = 3 where cod = 7");
    Exec("insert into itepedsa (codped, codmer, quaven, valven) values (7, 1, 3, 10)");
  }
  QString Um(const QString& sql) { return TextoEm(ExecutarMeu(sql), 0, 0); }
  // The receivable 30 of order 7: a cheque received (10 with 1 off), an
  // instalment received with form 3, one open still to be settled by card
  // and one open, due.
  void ReceberDoPedido() {
    Exec("insert into receber (cod, codcli, codped) values (30, 1, 7)");
    Exec("insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag, codforpag) values "
         "(301, 30, '1', '2026-05-10', 10, -1, 1, 1), (302, 30, '2', '2026-05-20', 8, 0, 1, 3), "
         "(303, 30, '3', '2026-06-20', 5, 0, 0, 3), (304, 30, '4', '2026-06-05', 7, 0.5, 0, null)");
  }
};

TEST_F(MovCaiTeste, AbreOCaixaDesteComputadorEFazSuprimento) {
  UsuarioComRegras({});
  ASSERT_TRUE(AbrirCaixa([this](tMovCai& f) {
    EXPECT_FALSE(f.ErroNoInicio);
    ASSERT_TRUE(f.Caixa());
    EXPECT_EQ(f.Caixa()->Cod, 2);
    EXPECT_EQ(Texto(f, "eDat"), "10/06/2026");
    EXPECT_EQ(Texto(f, "eSalDin"), "100,00");
    EXPECT_EQ(Texto(f, "eSalChe"), "40,00");
    auto* efetuar = f.findChild<QPushButton*>("bEfe");
    for (const char* codigo : {"99", "7", "", "2x"}) {
      Digitar(f, codigo);
      EXPECT_TRUE(Texto(f, "eDesMov").isEmpty()) << codigo;
      EXPECT_FALSE(efetuar->isEnabled()) << codigo;
    }
    Digitar(f, "01");
    EXPECT_EQ(Texto(f, "eDesMov"), "Suprimento");
    ASSERT_TRUE(efetuar->isEnabled());
    dialogos.EsperarValor("Suprimento", mrOk, "12,34");
    efetuar->click();
    EXPECT_EQ(f.CodUltOpe, 1);
    auto* lista = f.findChild<QTableWidget*>("gLisLan");
    ASSERT_EQ(lista->rowCount(), 1);
    EXPECT_EQ(lista->horizontalHeaderItem(0)->text(), "Descrição");
    EXPECT_EQ(lista->item(0, 0)->text(), "Suprimento");
    EXPECT_EQ(lista->item(0, 1)->text(), "12,34");
    EXPECT_EQ(Texto(f, "eSalDin"), "112,34");
    Digitar(f, "11");
    EXPECT_EQ(Texto(f, "eDesMov"), "Retirada Dinheiro");
    dialogos.EsperarValor("Valor Máximo", mrOk, "112,35").EsperarMensagem("Não pode retirar", 1);
    efetuar->click();
    EXPECT_EQ(Texto(f, "eSalDin"), "112,34");
  }));
  EXPECT_EQ(TextoEm(ExecutarMeu("select saldin::numeric(12,2) from caixa where cod = 1"), 0, 0), "500.00");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovCaiTeste, SemCaixaParaEsteComputadorAvisaEFecha) {
  UsuarioComRegras({});
  Pg.gNomeComputador = QStringLiteral("SEMCAIXA");
  dialogos.EsperarMensagem("Não existe caixa com este nome", 1);
  EXPECT_TRUE(AbrirCaixa([](tMovCai& f) {
    EXPECT_TRUE(f.ErroNoInicio);
    EXPECT_FALSE(f.Caixa());
  }));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovCaiTeste, SemODireitoDeMovimentarOCaixaNaoAbre) {
  UsuarioComRegras({"MovCai"});
  dialogos.EsperarMensagem("", 1);
  AbrirCaixa([](tMovCai& f) {
    EXPECT_TRUE(f.ErroNoInicio);
    EXPECT_FALSE(f.Caixa());
  });
  EXPECT_EQ(TextoEm(ExecutarMeu("select count(*) from lancai"), 0, 0), "0");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovCaiTeste, ImprimirCupomPostaEstoqueCupomCaixaEDocumentoFiscal) {
  UsuarioComRegras({});
  VendaParaCupom();
  ASSERT_TRUE(AbrirCaixa([this](tMovCai& f) {
    Digitar(f, "26");
    EXPECT_EQ(Texto(f, "eDesMov"), "Imprimir Cupom");
    LerPedidoNoDialogo("7");
    f.findChild<QPushButton*>("bEfe")->click();
    EXPECT_EQ(Texto(f, "eSalDin"), "127,00");
  }));
  EXPECT_EQ(Um("select bai || ' ' || notfisimp from pedsai where cod = 7"), "1 1");
  EXPECT_EQ(Um("select codtipcai || '=' || val::numeric(12,2) || '@' || codcon from lancai"), "2=27.00@0");
  EXPECT_EQ(Um("select count(*) || ' ' || min(codpedsai) from cupom"), "1 7");
  const QString diario = DiarioRoteiro("COM1");
  EXPECT_TRUE(diario.contains("DESCONTO           3,00\nTOTAL             27,00\nDinheiro          27,00\n"))
      << diario.toStdString();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovCaiTeste, ImprimirCupomRecusadoPelaImpressoraNadaPosta) {
  UsuarioComRegras({});
  VendaParaCupom();
  ASSERT_TRUE(AbrirCaixa([this](tMovCai& f) {
    Digitar(f, "26");
    LerPedidoNoDialogo("7");
    ImpressoraRoteiro::recusas["71"] = 3;
    // The coupon's own notice also waits for the sale's rollback.
    bool dentroAviso = true, dentro = true;
    dialogos.EsperarMensagem("Não foi possível Colocar Formas de Pagamento na Impressora", 1,
                             [&] { dentroAviso = conexao->InTransaction(); })
        .EsperarMensagem("Tente novamente", 1, [&] { dentro = conexao->InTransaction(); });
    f.findChild<QPushButton*>("bEfe")->click();
    EXPECT_FALSE(dentroAviso);
    EXPECT_FALSE(dentro);
    EXPECT_EQ(Texto(f, "eSalDin"), "100,00");
  }));
  EXPECT_EQ(Um("select bai || ' ' || notfisimp from pedsai where cod = 7"), "0 0");
  EXPECT_EQ(Um("select count(*) from lancai"), "0");
  EXPECT_EQ(Um("select count(*) from cupom"), "0");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovCaiTeste, VendaComTrocoPostaODinheiroLiquidoEImprimeOCupom) {
  UsuarioComRegras({});
  VendaParaCupom();
  Exec("insert into parped (codped, dat, val) values (7, '2026-06-01', 10), (7, '2026-06-10', 27)");
  ASSERT_TRUE(AbrirCaixa([this](tMovCai& f) {
    Digitar(f, "02");
    EXPECT_EQ(Texto(f, "eDesMov"), "Venda");
    LerPedidoNoDialogo("7");
    dialogos.EsperarModal("DadPag", [](QWidget& w) {
      auto& d = static_cast<DadosPagamentoCaixa&>(w);
      EXPECT_EQ(d.windowTitle(), "Dados do Pagamento");
      EXPECT_EQ(d.eValTot->text(), "30,00");
      EXPECT_EQ(d.eValDes->text(), "3,00");
      EXPECT_EQ(d.eValDin->text(), "27,00");   // the later plan row due by today
      EXPECT_EQ(d.eValLiq->text(), "27,00");
      d.eValDin->setText("50");
      EXPECT_EQ(d.eValTro->text(), "23,00");
      EXPECT_EQ(d.eValPra->text(), "0,00");
      d.bCon->click();
      return d.ModalResult();
    });
    f.findChild<QPushButton*>("bEfe")->click();
    EXPECT_EQ(Texto(f, "eSalDin"), "127,00");
  }));
  EXPECT_EQ(Um("select codtipcai || '=' || val::numeric(12,2) || '@' || codcon from lancai"), "2=27.00@0");
  EXPECT_EQ(Um("select bai || ' ' || notfisimp from pedsai where cod = 7"), "0 1");   // no stock at this register
  const QString diario = DiarioRoteiro("COM1");
  EXPECT_TRUE(diario.contains("DESCONTO           3,00\nTOTAL             27,00\nDinheiro          27,00\n"))
      << diario.toStdString();
  EXPECT_TRUE(diario.contains("GAVETA ABERTA"));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovCaiTeste, VendaComChequesGuardaNaCarteiraEPrazoNaoPosta) {
  UsuarioComRegras({});
  VendaParaCupom();
  Exec("update caixa set cup = 0 where cod = 2");
  Exec("insert into parped (codped, dat, val) values (7, '2026-07-10', 7)");
  ASSERT_TRUE(AbrirCaixa([this](tMovCai& f) {
    Digitar(f, "2");
    LerPedidoNoDialogo("7");
    dialogos.EsperarModal("DadPag", [](QWidget& w) {
      auto& d = static_cast<DadosPagamentoCaixa&>(w);
      EXPECT_EQ(d.sgParcelas->rowCount(), 1);
      EXPECT_EQ(d.sgParcelas->item(0, 1)->text(), "10/07/2026");
      d.eValChe->setText("20");
      EXPECT_EQ(d.eValPra->text(), "7,00");
      EXPECT_TRUE(d.pcDados->isTabVisible(0));
      EXPECT_TRUE(d.pcDados->isTabVisible(1));
      EXPECT_EQ(d.eDif->text(), "0,00");
      d.gCheques->setRowCount(1);
      const QStringList cheque{"341", "0001", "12345", "000077", "20,00", "15/07/2026"};
      for (int c = 0; c < cheque.size(); ++c) d.gCheques->setItem(0, c, new QTableWidgetItem(cheque[c]));
      EXPECT_EQ(d.eValTotChe->text(), "20,00");
      d.bCon->click();
      return d.ModalResult();
    });
    f.findChild<QPushButton*>("bEfe")->click();
    EXPECT_EQ(Texto(f, "eSalChe"), "60,00");
  }));
  EXPECT_EQ(Um("select string_agg(codtipcai || '=' || val::numeric(12,2), ' ' order by cod) from lancai"), "3=20.00");
  EXPECT_EQ(Um("select codban || ' ' || trim(ch) || ' ' || vlr::numeric(12,2) || ' ' || datpre || ' ' || con || ' ' || datemi "
               "from chrec"),
            "341 000077 20.00 2026-07-15 0 2026-06-10");
  EXPECT_EQ(Um("select count(*) from parrec"), "0");
  EXPECT_EQ(Um("select notfisimp from pedsai where cod = 7"), "0");   // no coupon at this desk
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST(DadosPagamentoCaixaTeste, ExcluirParcelaLimpaALinhaUnicaERemoveAsOutras) {
  DadosPagamentoCaixa d(nullptr, true, true);
  EntradaPagamentoCaixa e;
  e.ValTot = 100;
  d.Preencher(e, {{QDate(2026, 7, 1), 40}});
  EXPECT_EQ(d.eDif->text(), "60,00");
  d.ExcluirParcela();
  ASSERT_EQ(d.sgParcelas->rowCount(), 1);
  EXPECT_EQ(d.sgParcelas->item(0, 1)->text(), "");
  EXPECT_EQ(d.eTotPar->text(), "0,00");
  d.Preencher(e, {{QDate(2026, 7, 1), 40}, {QDate(2026, 8, 1), 60}});
  d.sgParcelas->setCurrentCell(1, 2);
  d.ExcluirParcela();
  ASSERT_EQ(d.sgParcelas->rowCount(), 1);
  EXPECT_EQ(d.sgParcelas->item(0, 2)->text(), "40,00");
  EXPECT_EQ(d.sgParcelas->currentRow(), 0);
  EXPECT_FALSE(d.pcDados->isTabVisible(0));   // no cheque amount
}

// F3 in the cheque grid opens the aid of the current column (the banks'
// lookup, the calculator, the calendar) and writes its answer into the
// cell, which the totals hear; the other columns have none.
TEST(DadosPagamentoCaixaTeste, F3NaGradeDeChequesAbreOAuxiliarDaColuna) {
  QStringList abertos;
  const AuxiliaresCampo anteriores = InstalarAuxiliaresCampo({[&](QWidget* w) {
                                                               abertos << w->objectName();
                                                               static_cast<QLineEdit*>(w)->setText("30,00");
                                                             },
                                                             {}});
  DadosPagamentoCaixa d(nullptr, true, true);
  EntradaPagamentoCaixa e;
  e.ValTot = 100;
  d.Preencher(e, {});
  d.eValChe->setText("30");
  ASSERT_TRUE(d.pcDados->isTabVisible(0));
  d.gCheques->setRowCount(1);
  const struct {
    int coluna;
    const char* auxiliar;
  } casos[] = {{0, "eCodBan"}, {1, nullptr}, {5, "eDatPre"}, {4, "eValChe"}};
  for (const auto& c : casos) {
    abertos.clear();
    d.gCheques->setCurrentCell(0, c.coluna);
    QTest::keyClick(d.gCheques, Qt::Key_F3);
    EXPECT_EQ(abertos, c.auxiliar ? QStringList{c.auxiliar} : QStringList{}) << c.coluna;
  }
  EXPECT_EQ(d.gCheques->item(0, 4)->text(), "30,00");
  EXPECT_EQ(d.eValTotChe->text(), "30,00");
  InstalarAuxiliaresCampo(anteriores);
}

TEST_F(MovCaiTeste, ValoresDoCupomDasParcelas) {
  VendaParaCupom();
  ReceberDoPedido();
  const ValoresCupomCaixa v = ValoresCupomParcelasCaixa(30);
  EXPECT_EQ(v.ValDes, Decimal(1));
  EXPECT_EQ(v.ValJur, Decimal(0));
  EXPECT_EQ(v.ValChe, Decimal(9));
  EXPECT_EQ(v.ValCar, Decimal(13));   // received by form 3, and open still to be settled by card
  EXPECT_EQ(v.ValPra, Decimal(7));
  EXPECT_EQ(v.ValDin, Decimal(0));
}

TEST_F(MovCaiTeste, RecebimentoDeParcelaLancaNoCaixaEImprimeOCupomDoPedido) {
  UsuarioComRegras({});
  VendaParaCupom();
  ReceberDoPedido();
  ASSERT_TRUE(AbrirCaixa([this](tMovCai& f) {
    Digitar(f, "3");
    EXPECT_EQ(Texto(f, "eDesMov"), "Recebimento Parcela");
    dialogos.EsperarModal("ConRec", [](QWidget& w) {
      auto& d = static_cast<PagamentoParcelaCaixa&>(w);
      EXPECT_EQ(d.windowTitle(), "Pagamento de Parcela");
      EXPECT_FALSE(d.bCon->isEnabled());
      d.eCodRec->setText("30");
      EXPECT_EQ(d.lFan->text(), "UM");
      EXPECT_EQ(d.gParcelas->rowCount(), 2);   // the unpaid ones, by due date
      EXPECT_EQ(d.gParcelas->item(0, 0)->text(), "05/06/2026");
      EXPECT_EQ(d.gParcelas->item(0, 1)->text(), "7,00");
      EXPECT_TRUE(d.bCon->isEnabled());
      d.bCon->click();
      return d.ModalResult();
    });
    dialogos.EsperarModal("DadPag", [](QWidget& w) {
      auto& d = static_cast<DadosPagamentoCaixa&>(w);
      EXPECT_EQ(d.eValTot->text(), "7,00");
      EXPECT_EQ(d.eValJur->text(), "0,50");
      EXPECT_EQ(d.eValLiq->text(), "7,50");
      d.eValDin->setText("10");
      d.bCon->click();
      return d.ModalResult();
    });
    f.findChild<QPushButton*>("bEfe")->click();
    EXPECT_EQ(Texto(f, "eSalDin"), "107,50");
  }));
  EXPECT_EQ(Um("select codtipcai || '=' || val::numeric(12,2) || '@' || codcon from lancai"), "2=7.50@304");
  EXPECT_EQ(Um("select count(*) from parrec where pag = 1"), "2");   // the desk register writes no instalment
  EXPECT_EQ(Um("select notfisimp from pedsai where cod = 7"), "1");
  const QString diario = DiarioRoteiro("COM1");
  EXPECT_TRUE(diario.contains("Prazo              7,00\n")) << diario.toStdString();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovCaiTeste, ParcelaRecebidaEnquantoODialogoEsperavaNadaPosta) {
  UsuarioComRegras({});
  VendaParaCupom();
  ReceberDoPedido();
  ASSERT_TRUE(AbrirCaixa([this](tMovCai& f) {
    Digitar(f, "3");
    dialogos.EsperarModal("ConRec", [](QWidget& w) {
      auto& d = static_cast<PagamentoParcelaCaixa&>(w);
      d.eCodRec->setText("30");
      d.bCon->click();
      return d.ModalResult();
    });
    dialogos.EsperarModal("DadPag", [this](QWidget& w) {
      auto& d = static_cast<DadosPagamentoCaixa&>(w);
      d.eValDin->setText("7,50");
      ExecutarEmOutroPrograma("update parrec set pag = 1 where cod = 304");
      d.bCon->click();
      return d.ModalResult();
    });
    dialogos.EsperarMensagem("Conta já recebida", 1).EsperarMensagem("Movimento cancelado", 1);
    f.findChild<QPushButton*>("bEfe")->click();
  }));
  EXPECT_EQ(Um("select count(*) from lancai"), "0");
  EXPECT_EQ(Um("select notfisimp from pedsai where cod = 7"), "0");
  EXPECT_EQ(Um("select count(*) from cupom"), "0");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
