// test-label: gui
// The single-screen receipt opened by ReceberParcelas (and by the
// register's "Rece&ber"): cash or deposit with cheques, the partial receipt
// with its new due date, the discount spread over the rows, charges typed
// down to the money received, the account checks, and what is posted.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "finance/receivables/cadrec.h"
#include "foundation/db/dataset.h"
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

}  // namespace
