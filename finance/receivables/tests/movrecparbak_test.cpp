// test-label: gui
// The single-screen receipt opened by ReceberParcelas (and by the
// register's "Rece&ber"): cash or deposit with cheques, the partial receipt
// with its new due date, the discount spread over the rows, charges typed
// down to the money received, the account checks, and what is posted; the
// change offered, Enter at the end of the cheques, and the cells' editing.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "business/grade_celulas.h"
#include "finance/receivables/cadrec.h"
#include "foundation/db/dataset.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/auxiliar_campo.h"
#include "finance/receivables/tests/banco_formularios_recebimento.h"
#include "shell/menu_principal.h"

namespace {

class TelaUnicaRecebimento : public BancoFormulariosRecebimento {
protected:
  void SetUp() override {
    BancoFormulariosRecebimento::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into parrec (cod, codrec, numpar, datven, vlrpag, pag) values "
             "(140, 10, '4', '2026-06-10', 300, 0),"
             "(150, 10, '5', '2026-06-10', 100, 0), (151, 10, '6', '2026-06-10', 100, 0),"
             "(152, 10, '7', '2026-06-10', 100, 0)");
  }
  static void Digitar(QTableWidget* g, int linha, int coluna, const QString& texto) {
    if (QTableWidgetItem* i = g->item(linha, coluna))
      i->setText(texto);
    else
      g->setItem(linha, coluna, new QTableWidgetItem(texto));
  }
  static void Cheque(TmovRecParBak& f, int linha, const QStringList& celulas) {
    for (int c = 0; c < celulas.size(); ++c)
      if (c != 1) Digitar(f.sgChe, linha, c, celulas[c]);
  }
  static void TeclaNoFimDosCheques(TmovRecParBak& f, Qt::Key tecla) {
    f.sgChe->setFocus();
    f.sgChe->setCurrentCell(f.sgChe->rowCount() - 1, 7);
    QTest::keyClick(f.sgChe, tecla);
  }
  static bool FocoNosValores(TmovRecParBak& f) {
    QWidget* w = QApplication::focusWidget();
    return w && (w == f.sgValPag || f.sgValPag->isAncestorOf(w)) && f.sgValPag->currentColumn() == 5;
  }
  static void FocarValores(TmovRecParBak& f) {
    f.sgValPag->setFocus();
    f.sgValPag->setCurrentCell(0, 5);
  }
  QString Saldo(int conta) { return Texto(QStringLiteral("select sal::numeric(10,2)::text from cc where cod = %1").arg(conta)); }
};

TEST_F(TelaUnicaRecebimento, DinheiroEChequesViramLinhaDeDeposito) {
  EXPECT_TRUE(PelaTelaUnica("140", [](TmovRecParBak& f) {
    EXPECT_EQ(f.eTot->text().trimmed(), "300,00");
    f.eCodCC->setText("5");
    EXPECT_EQ(f.lBan->text(), "341 Itaú  123-4");
    f.eValRecDin->setText("100,00");
    Cheque(f, 0, {"341", "", "1234", "5678", "000100", "200,00", "10/06/2026", "Fulano"});
    const int r = Concluir(f);
    EXPECT_EQ(f.sgChe->rowCount(), 2);
    EXPECT_EQ(Celula(f.sgChe, 1, 0) + u'|' + Celula(f.sgChe, 1, 5).trimmed() + u'|' + Celula(f.sgChe, 1, 6),
              "1005|100,00|10/06/2026");
    return r;
  }));
  EXPECT_EQ(Texto("select vlr::numeric(10,2)::text from lancc where codtipcc = 14 and codcc = 5"), "100.00");
  EXPECT_EQ(Saldo(5), "100.00");
  EXPECT_EQ(Contar("select count(*) from chrec"), 2);
  EXPECT_EQ(Texto("select pag || ':' || codforpag from parrec where cod = 140"), "1:1");
}

TEST_F(TelaUnicaRecebimento, RecebimentoParcialPedeONovoVencimento) {
  EXPECT_TRUE(PelaTelaUnica("140", [this](TmovRecParBak& f) {
    f.eCodCC->setText("5");
    f.eValRecDin->setText("250,00");
    dialogos.EsperarMensagem("É Recebimento Parcial?", 1);
    dialogos.EsperarMensagem("Informe o Vencimento da nova Data de Vencimento", 1);
    EXPECT_EQ(Concluir(f), int(mrCancel));   // stays open for the date
    EXPECT_EQ(Celula(f.sgValPag, 0, 7).trimmed(), "250,00");
    EXPECT_EQ(Celula(f.sgValPag, 0, 8).trimmed(), "-50,00");
    EXPECT_EQ(f.sgValPag->currentColumn(), 9);
    Digitar(f.sgValPag, 0, 9, "10/07/2026");
    return Concluir(f);
  }));
  EXPECT_EQ(Texto("select trim(numpar) || ':' || vlrpag::numeric(10,2)::text from parrec where codparori = 140"), "4b:50.00");
  EXPECT_EQ(Saldo(5), "250.00");
}

TEST_F(TelaUnicaRecebimento, DescontoRepartidoEntreAsParcelas) {
  EXPECT_TRUE(PelaTelaUnica("150|151|152", [this](TmovRecParBak& f) {
    f.eCodCC->setText("5");
    f.eValRecDin->setText("270,00");
    dialogos.EsperarMensagem("É Recebimento Parcial?", 2);
    dialogos.EsperarMensagem("É Desconto?", 1);
    const int r = Concluir(f);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Celula(f.sgValPag, i, 5).trimmed(), "-10,00");
      EXPECT_EQ(Celula(f.sgValPag, i, 7).trimmed(), "90,00");
    }
    return r;
  }));
  EXPECT_EQ(Texto("select count(*) || ':' || sum(vlrdif)::numeric(10,2)::text from parrec where cod in (150, 151, 152) "
                  "and pag = 1"),
            "3:-30.00");
  EXPECT_EQ(Saldo(5), "270.00");
}

TEST_F(TelaUnicaRecebimento, DescontoQueNaoDivideExatoFicaNaUltima) {
  EXPECT_TRUE(PelaTelaUnica("150|151|152", [this](TmovRecParBak& f) {
    f.eCodCC->setText("5");
    f.eValRecDin->setText("290,00");
    dialogos.EsperarMensagem("É Recebimento Parcial?", 2);
    dialogos.EsperarMensagem("É Desconto?", 1);
    const int r = Concluir(f);
    EXPECT_EQ(QStringList({Celula(f.sgValPag, 0, 5).trimmed(), Celula(f.sgValPag, 1, 5).trimmed(),
                           Celula(f.sgValPag, 2, 5).trimmed()})
                  .join(u' '),
              "-3,33 -3,33 -3,34");
    return r;
  }));
}

TEST_F(TelaUnicaRecebimento, EncargosNegativosDigitadosConfirmamSemPergunta) {
  EXPECT_TRUE(PelaTelaUnica("150|151|152", [](TmovRecParBak& f) {
    f.eCodCC->setText("5");
    for (int i = 0; i < 3; ++i) Digitar(f.sgValPag, i, 5, "-10");
    EXPECT_EQ(f.eTot->text().trimmed(), "270,00");
    f.eValRecDin->setText("270,00");
    return Concluir(f);
  }));
  EXPECT_EQ(Saldo(5), "270.00");
}

TEST_F(TelaUnicaRecebimento, ContaConferidaAoConcluir) {
  struct Caso {
    const char* conta;
    const char* mensagem;
  } casos[] = {{"", "Não foi informado nenhuma conta a ser movimentada"},
               {"99", "Conta informada não existe"},
               {"8", "A conta escolhida está excluída."}};
  for (const Caso& c : casos) {
    EXPECT_FALSE(PelaTelaUnica("140", [this, &c](TmovRecParBak& f) {
      f.eCodCC->setText(c.conta);
      f.eValRecDin->setText("300,00");
      dialogos.EsperarMensagem(c.mensagem, 1);
      return Concluir(f);
    }));
  }
  EXPECT_EQ(Contar("select count(*) from lancc"), 0);
}

TEST_F(TelaUnicaRecebimento, ValorDiferenteRecusadoComOsDoisValores) {
  EXPECT_FALSE(PelaTelaUnica("140", [this](TmovRecParBak& f) {
    f.eCodCC->setText("5");
    f.eValRecDin->setText("320,00");
    dialogos.EsperarMensagem("Valor informado (320,00) difere do valor recebido (300,00)", 1);
    return Concluir(f);
  }));
}

// The register's "Rece&ber" on its open instalment goes through this form.
TEST_F(TelaUnicaRecebimento, ReceberDoCadastroDeContas) {
  QMainWindow janela;
  CriarMenuPrincipal(janela);
  AuxRecNov = true;
  dialogos.EsperarModal("TcadRec", [this](QWidget& w) {
    QApplication::setActiveWindow(&w);
    QCoreApplication::processEvents();
    auto& cad = dynamic_cast<TcadRec&>(w);
    cad.tParRec->Locate("Cod", 101);   // the open instalment picked in the list
    EXPECT_TRUE(cad.btpagar->isEnabled());
    dialogos.EsperarModal("TmovRecParBak", [this](QWidget& r) {
      auto& f = dynamic_cast<TmovRecParBak&>(r);
      EXPECT_EQ(Celula(f.sgValPag, 0, 0), "101");
      f.eCodCC->setText("5");
      f.eValRecDin->setText("100,00");
      // The receipt is then offered for printing; not printed here.
      dialogos.EsperarModal("tmovEmiRec", [](QWidget&) { return int(mrCancel); });
      return Concluir(f);
    });
    cad.btpagar->click();
    return int(mrCancel);
  });
  for (QAction* a : janela.findChildren<QAction*>())
    if (a->text() == QStringLiteral("Receitas (Contas a &Receber)")) a->trigger();
  EXPECT_EQ(Texto("select pag || ':' || codforpag from parrec where cod = 101"), "1:1");
  EXPECT_EQ(Saldo(5), "100.00");
}

// Enter (or Tab) at the end of the cheques grid: without cheques the cash is
// what was received; a first cheque with its bank gets a row for the
// remainder (never repeated), and once covered the values grid follows.
TEST_F(TelaUnicaRecebimento, FimDosChequesComEnterOuTab) {
  for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Tab}) {
    EXPECT_FALSE(PelaTelaUnica("140", [tecla](TmovRecParBak& f) {
      f.eCodCC->setText("5");
      f.eValRecDin->setText("100,00");
      TeclaNoFimDosCheques(f, tecla);
      EXPECT_EQ(f.eValRec->text().trimmed(), "100,00");
      EXPECT_TRUE(FocoNosValores(f));
      Cheque(f, 0, {"341", "", "1234", "5678", "000100", "100,00", "10/06/2026", "Fulano"});
      TeclaNoFimDosCheques(f, tecla);
      EXPECT_EQ(f.sgChe->rowCount(), 2);
      EXPECT_EQ(Celula(f.sgChe, 1, 4) + u'|' + Celula(f.sgChe, 1, 5).trimmed(), "000101|100,00");
      EXPECT_EQ(f.sgChe->currentRow(), 1);
      TeclaNoFimDosCheques(f, tecla);
      EXPECT_EQ(f.sgChe->rowCount(), 2);
      EXPECT_TRUE(FocoNosValores(f));
      return int(mrCancel);
    }));
  }
}

// Cheque values are shown with thousands separators as typed and written
// plainly at confirmation.
TEST_F(TelaUnicaRecebimento, ValorDoChequeReformatado) {
  EXPECT_FALSE(PelaTelaUnica("140", [](TmovRecParBak& f) {
    Cheque(f, 0, {"341", "", "1234", "5678", "000100", "1234,5", "10/06/2026", "Fulano"});
    EXPECT_EQ(Celula(f.sgChe, 0, 5), " 1.234,50");
    EXPECT_EQ(f.sgChe->rowCount(), 1);
    // a bank typed over a named first cheque: it covers what the cash leaves
    f.eValRecDin->setText("50,00");
    Digitar(f.sgChe, 0, 0, "237");
    EXPECT_EQ(Celula(f.sgChe, 0, 5), "   250,00");
    EXPECT_EQ(Celula(f.sgChe, 0, 6), f.eDatPgto->text());
    EXPECT_EQ(Celula(f.sgChe, 0, 7), f.vCliente);
    return int(mrCancel);
  }));
}

// Leaving the values grid with more money than is due offers the excess as
// change; "Sim" fills "Troco:" and the receipt confirms with it.
TEST_F(TelaUnicaRecebimento, ExcessoAoSairDosValoresViraTroco) {
  EXPECT_TRUE(PelaTelaUnica("140", [this](TmovRecParBak& f) {
    f.eCodCC->setText("5");
    f.eValRecDin->setText("350,00");
    FocarValores(f);
    dialogos.EsperarMensagem("Existe Troco de 50,00", 2);
    f.eValRecDin->setFocus();
    EXPECT_EQ(f.eValTro->text(), "");
    FocarValores(f);
    dialogos.EsperarMensagem("Existe Troco de 50,00", 1);
    f.eValRecDin->setFocus();
    EXPECT_EQ(f.eValTro->text(), "50,00");
    EXPECT_EQ(QApplication::focusWidget(), f.bConcluir);
    return Concluir(f);
  }));
  EXPECT_EQ(Texto("select pag || ':' || codforpag from parrec where cod = 140"), "1:1");
}

// F3 in a typed cell opens the aid of its column on a hidden edit named for
// it; the answer goes back into the cell and runs the cell's own handling.
TEST_F(TelaUnicaRecebimento, F3NasCelulasUsaOAuxiliarDaColuna) {
  QStringList pedidos;
  const QMap<QString, QString> respostas = {{"eValPag_n1", "250"}, {"eDatNovPen_n1", "10/07/2026"},
                                            {"eCodBan_n1", "341"}, {"eValChe_n1", "1234,5"}};
  const AuxiliaresCampo antes = InstalarAuxiliaresCampo({[&](QWidget* w) {
                                                           pedidos << w->objectName();
                                                           static_cast<QLineEdit*>(w)->setText(respostas.value(w->objectName()));
                                                         },
                                                         {}});
  EXPECT_FALSE(PelaTelaUnica("140", [](TmovRecParBak& f) {
    const auto f3 = [](QTableWidget* g, int coluna) {
      g->setFocus();
      g->setCurrentCell(0, coluna);
      QTest::keyClick(g, Qt::Key_F3);
    };
    f3(f.sgValPag, 7);
    EXPECT_EQ(ConverterMoeda(Celula(f.sgValPag, 0, 7)).Formatar(), "250,00");
    EXPECT_EQ(Celula(f.sgValPag, 0, 8).trimmed(), "-50,00");
    f3(f.sgValPag, 9);
    EXPECT_EQ(Celula(f.sgValPag, 0, 9), "10/07/2026");
    f3(f.sgValPag, 4);   // not typed: no aid
    f3(f.sgChe, 0);
    EXPECT_EQ(Celula(f.sgChe, 0, 1), "Itaú");
    f3(f.sgChe, 5);
    EXPECT_EQ(Celula(f.sgChe, 0, 5), " 1.234,50");
    return int(mrCancel);
  }));
  InstalarAuxiliaresCampo(antes);
  EXPECT_EQ(pedidos, (QStringList{"eValPag_n1", "eDatNovPen_n1", "eCodBan_n1", "eValChe_n1"}));
}

// Inside a cell being edited the arrows end the edit one column on; the new
// due date is typed through a date mask; the typed columns stand out.
TEST_F(TelaUnicaRecebimento, EdicaoDasCelulasDosValores) {
  EXPECT_FALSE(PelaTelaUnica("140", [](TmovRecParBak& f) {
    QTableWidget* g = f.sgValPag;
    g->setFocus();
    g->setCurrentCell(0, 7);
    g->editItem(g->item(0, 7));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    EXPECT_TRUE(editor && g->viewport()->isAncestorOf(editor));
    if (editor) {
      editor->selectAll();
      QTest::keyClicks(editor, "280");
      QTest::keyClick(editor, Qt::Key_Right);
    }
    EXPECT_EQ(g->currentColumn(), 8);
    EXPECT_EQ(QApplication::focusWidget(), g);
    EXPECT_EQ(Celula(g, 0, 8).trimmed(), "-20,00");
    g->setCurrentCell(0, 9);
    g->editItem(g->item(0, 9));
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    EXPECT_TRUE(editor && editor->inputMask() == "00/00/0000;_");
    if (editor) QTest::keyClick(editor, Qt::Key_Left);
    EXPECT_EQ(g->currentColumn(), 8);
    EXPECT_EQ(Celula(g, 0, 9), "");   // the empty mask leaves nothing
    const QBrush digitada = g->palette().brush(QPalette::Base), fixa = g->palette().brush(QPalette::Button);
    for (int c : {5, 7, 9}) EXPECT_EQ(g->item(0, c)->background(), digitada) << c;
    for (int c : {3, 4, 6, 8}) EXPECT_EQ(g->item(0, c)->background(), fixa) << c;
    return int(mrCancel);
  }));
}

}  // namespace
