// test-label: gui
// "Receber Contas" from the main menu's "Receber Conta": a contract's open
// instalments with today's interest in due-date order, an unknown contract,
// marking with Space and the totals, receiving the current row when none is
// marked, and the cash-box receipt's own mark; opened as the sales forms do,
// without the customer panel.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "business/grade_celulas.h"
#include "finance/receivables/movrecrap.h"
#include "finance/receivables/tests/banco_formularios_recebimento.h"
#include "shell/menu_principal.h"

namespace {

class ReceberContrato : public BancoFormulariosRecebimento {
protected:
  void SetUp() override {
    BancoFormulariosRecebimento::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into imovel (cod, desimo) values (600, 'Casa 1');"
             "insert into contrato (cod, codimo) values (500, 600);"
             "insert into receber (cod, codcli, codmov, tipcodmov) values (20, 1, 500, 102);"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag) values "
             "(180, 20, '2', '2026-06-01', 100, 0), (181, 20, '3', '2026-07-10', 100, null),"
             "(182, 20, '1', '2026-05-10', 100, 0), (183, 20, '0', '2026-04-10', 100, 1)");
    CriarMenuPrincipal(janela);
  }
  void PeloMenu(std::function<void(TmovRecRap&)> acao) {
    dialogos.EsperarModal("TmovRecRap", [acao](QWidget& w) {
      QApplication::setActiveWindow(&w);
      QCoreApplication::processEvents();
      acao(dynamic_cast<TmovRecRap&>(w));
      return int(mrCancel);
    });
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == QStringLiteral("Receber Conta")) a->trigger();
  }
  static void Contrato(TmovRecRap& f, const QString& codigo) {
    f.eCodCon->setFocus();
    f.eCodCon->setText(codigo);
    QTest::keyClick(f.eCodCon, Qt::Key_Return);
  }
  static void Espaco(TmovRecRap& f, int linha) {
    f.sg->setFocus();
    f.sg->setCurrentCell(linha, 2);
    QTest::keyClick(f.sg, Qt::Key_Space);
  }
  static QStringList Linhas(TmovRecRap& f) {
    QStringList r;
    for (int i = 0; i < f.sg->rowCount(); ++i) {
      QStringList c;
      for (int k = 0; k < 9; ++k) c << Celula(f.sg, i, k).trimmed();
      r << c.join(u'|');
    }
    return r;
  }
  QMainWindow janela;
};

TEST_F(ReceberContrato, ListaAsAbertasEmOrdemDeVencimentoComJuroDeHoje) {
  PeloMenu([](TmovRecRap& f) {
    EXPECT_EQ(f.windowTitle(), "Receber Contas");
    for (int vez = 0; vez < 2; ++vez) {
      Contrato(f, "500");
      EXPECT_EQ(Linhas(f), (QStringList{"|182|1|Padaria S/A|10/05/2026|100,00|5,10|105,10|não",
                                        "|180|1|Padaria S/A|01/06/2026|100,00|2,90|102,90|não",
                                        "|181|1|Padaria S/A|10/07/2026|100,00|0,00|100,00|não"}));
      EXPECT_EQ(f.eTotGer->text().trimmed(), "308,00");
      EXPECT_EQ(f.eDesImo->text(), "Casa 1");
      EXPECT_EQ(f.eCli->text(), "Padaria S/A");
    }
  });
}

TEST_F(ReceberContrato, ContratoInexistente) {
  PeloMenu([this](TmovRecRap& f) {
    dialogos.EsperarMensagem("Contrato Inexistente", 1);
    Contrato(f, "501");
    EXPECT_EQ(f.sg->rowCount(), 0);
    EXPECT_EQ(f.eTotGer->text().trimmed(), "0,00");
  });
}

TEST_F(ReceberContrato, EspacoMarcaEDesmarcaComOsTotais) {
  PeloMenu([](TmovRecRap& f) {
    Contrato(f, "500");
    Espaco(f, 0);
    Espaco(f, 1);
    EXPECT_EQ(f.eTotSel->text().trimmed(), "208,00");
    Espaco(f, 0);
    EXPECT_EQ(f.eTotSel->text().trimmed(), "102,90");
    EXPECT_EQ(Celula(f.sg, 1, 0), ">");
    // "+" and "-" act as their buttons wherever they are typed: the last
    // customer's rows go
    QTest::keyClick(f.sg, Qt::Key_Minus);
    EXPECT_EQ(f.sg->rowCount(), 0);
    EXPECT_EQ(f.eTotGer->text().trimmed(), "0,00");
  });
}

TEST_F(ReceberContrato, ReceberSemMarcaRecebeALinhaAtual) {
  AuxRecNov = true;
  PeloMenu([this](TmovRecRap& f) {
    Contrato(f, "500");
    f.sg->setCurrentCell(1, 2);
    dialogos.EsperarModal("TmovRecParBak", [](QWidget& w) {
      auto& r = dynamic_cast<TmovRecParBak&>(w);
      EXPECT_EQ(r.sgValPag->rowCount(), 1);
      EXPECT_EQ(Celula(r.sgValPag, 0, 0), "180");
      r.eCodCC->setText("5");
      r.eValRecDin->setText("102,90");
      return Concluir(r);
    });
    f.bRec->click();
    EXPECT_EQ(f.sg->rowCount(), 0);
  });
  EXPECT_EQ(Texto("select pag from parrec where cod = 180"), "1");
  EXPECT_EQ(Contar("select count(*) from parrec where pag = 1 and codrec = 20"), 2);
}

TEST_F(ReceberContrato, CaixaUsaSuaPropriaMarca) {
  PeloMenu([this](TmovRecRap& f) {
    Contrato(f, "500");
    // Each press offers the cash receipt for printing; not printed here.
    for (int vez = 0; vez < 2; ++vez) dialogos.EsperarModal("tmovEmiRec", [](QWidget&) { return int(mrCancel); });
    f.sg->setCurrentCell(0, 2);
    f.bCaixa->click();
    f.sg->setCurrentCell(1, 2);
    f.bCaixa->click();   // the rows marked before are the receipt's
    EXPECT_EQ(Celula(f.sg, 0, 0), ">>");
    EXPECT_EQ(Celula(f.sg, 1, 0), "");
    EXPECT_EQ(f.eTotSel->text().trimmed(), "0,00");
  });
}

// The sales forms open it for one contract with the customer panel hidden:
// the contract's rows are listed and "&Receber" has the focus.
TEST_F(ReceberContrato, SemPainelDoClienteComecaEmReceber) {
  TmovRecRap f;
  f.pCli->hide();
  f.eCodCon->setText("500");
  f.ListarContrato();
  dialogos.EsperarModal("TmovRecRap", [](QWidget& w) {
    QApplication::setActiveWindow(&w);
    QCoreApplication::processEvents();
    auto& r = dynamic_cast<TmovRecRap&>(w);
    EXPECT_TRUE(r.pCli->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), r.bRec);
    EXPECT_EQ(r.sg->rowCount(), 3);
    return int(mrCancel);
  });
  EXPECT_EQ(f.ShowModal(), int(mrCancel));
}

}  // namespace
