// test-label: gui
// "Financeiro > Cheques Devolvidos > Recebidos" opened from the main menu:
// the search, the return of a deposited cheque, the second panel of a
// definitive return and its "Cancelar", which posts nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>
#include <utility>
#include <vector>
#include <memory>

#include "business/grade_celulas.h"
#include "business/tests/banco_pagar.h"
#include "finance/collection/movchedev.h"
#include "finance/collection/registro_cobranca.h"
#include "shell/despachante.h"
#include "shell/menu_principal.h"
#include "shell/menu_principal_itens.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saldo_conta_teste.h"
#include "testsupport/textos_tela.h"

namespace {

// Cheque 10 (number 123, 100,00) deposited into account 1; cheque 11
// (number 124, 60,00) in the wallet paid instalment 50 of "Cli".
class MovCheDevTeste : public BancoPagar {
protected:
  void SetUp() override {
    BancoPagar::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosCobranca();
    despachante = std::make_unique<Despachante>(janela);
    CriarMenuPrincipal(janela);
    Preparar("update cc set salexp = 1000, sal = 1100 where cod = 1;"
             "insert into cliente (cod, raz, fan) values (1, 'Cliente Ltda', 'Cli');"
             "insert into receber (cod, codcli) values (40, 1);"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag, datpag, codforpag) values "
             "(50, 40, '2', '2026-05-01', 100, 0, 1, '2026-05-02', 1);"
             "insert into chrec (cod, codban, age, numcon, ch, emi, vlr, con) values "
             "(10, 237, '10', '555-1', '000123', 'Ana Souza', 100, 1), (11, 237, '10', '555-1', '000124', 'Ana Souza', 60, 0);"
             "insert into lancc (cod, datlan, codcc, doc, vlr, tem, codtipcc) values (1, '2026-06-01', 1, 'Dep Cheque', 100, 1, 4);"
             "select setval(pg_get_serial_sequence('lancc', 'cod'), 1);"
             "insert into chrecdep (codchrec, codlancc) values (10, 1);"
             "insert into chxrec (codparrec, codchrec) values (50, 11)");
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BancoPagar::TearDown();
  }
  // The menu row, with the dialog driven by acao.
  // mensagens: what the dialog shows, in order (excerpt, answer).
  void PeloMenu(std::function<void(TmovCheDev&)> acao, const std::vector<std::pair<QString, int>>& mensagens = {}) {
    dialogos.EsperarModal("TmovCheDev", [acao](QWidget& w) {
      auto& d = dynamic_cast<TmovCheDev&>(w);
      acao(d);
      return d.ModalResult() == mrNone ? int(mrCancel) : d.ModalResult();
    });
    for (const auto& [trecho, resposta] : mensagens) dialogos.EsperarMensagem(trecho, resposta);
    for (const ItemMenuPrincipal& i : ItensMenuPrincipal())
      if (QString::fromUtf8(i.caminho) == QStringLiteral("&Financeiro|Cheques Devolvidos|Recebidos")) {
        QAction* a = AcaoDaLinha(janela, i);
        ASSERT_NE(a, nullptr);
        a->trigger();
      }
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  static void Cheque(TmovCheDev& d, const QString& numero) {
    d.eCodBan->setText("237");
    d.eAge->setText("10");
    d.eCon->setText("555-1");
    d.eChe->setText(numero);
    d.bPes->click();
  }
  QString Tudo() {
    return Texto("select (select string_agg(cod || ':' || con, ' ' order by cod) from chrec) || '|' || "
                 "(select count(*) from lancc) || '|' || (select sal::float8 from cc where cod = 1) || '|' || "
                 "(select count(*) from chrecdep) || '|' || (select count(*) from parrec) || '|' || "
                 "(select count(*) from chdevrec)");
  }

  QMainWindow janela;
  std::unique_ptr<Despachante> despachante;
  DialogosRoteiro dialogos;
};

TEST_F(MovCheDevTeste, DepositadoDevolvidoPeloMenu) {
  QStringList vistos;
  PeloMenu([&](TmovCheDev& d) {
    vistos << d.eDat->displayText();   // the day left blank
    Cheque(d, "000999");
    vistos << QString::number(d.bCon->isEnabled());
    Cheque(d, "000123");
    vistos << d.eVlr->text().trimmed() + " " + d.eEmi->text() + " " + QString::number(d.bCon->isEnabled());
    d.eChe->setText("00012");
    vistos << d.eVlr->text() + QString::number(d.bCon->isEnabled());
    Cheque(d, "000123");
    d.eDat->setText("09/06/2026");
    d.bCon->click();
  }, {{"Cheque não encontrado", 1}, {"Continuar", 1}});
  EXPECT_EQ(vistos, QStringList({"__/06/2026", "0", "100,00 Ana Souza 1", "0"}));
  EXPECT_EQ(Texto("select codtipcc || ':' || vlr::float8 || ':' || doc from lancc where cod > 1"),
            "8:-100:Ch 000123  Emit Ana Souza");
  EXPECT_EQ(Texto("select con from chrec where cod = 10"), "-1");
  EXPECT_TRUE(ConferirSaldoConta(1));
}

// A definitive return opens "Recebidas"; "Cancelar" there posts nothing,
// and a confirmed reversal posts the part typed.
TEST_F(MovCheDevTeste, DefinitivoAbreRecebidas) {
  const QString antes = Tudo();
  QStringList vistos;
  PeloMenu([&](TmovCheDev& d) {
    Cheque(d, "000123");
    d.eDat->setText("09/06/2026");
    d.cbDef->setChecked(true);
    d.bCon->click();
    vistos << QString::number(d.pVin->isVisibleTo(&d)) + " " + QString::number(d.pcVin->currentIndex()) + " " +
                  QString::number(d.sgRec->rowCount());
    d.bCan2->click();
  }, {{"Continuar", 1}});
  EXPECT_EQ(vistos, QStringList({"1 1 0"}));
  EXPECT_EQ(Tudo(), antes);
  PeloMenu([&](TmovCheDev& d) {
    Cheque(d, "000124");
    d.eDat->setText("09/06/2026");
    d.cbDef->setChecked(true);
    d.bCon->click();
    vistos << Celula(d.sgRec, 0, 1) + " " + Celula(d.sgRec, 0, 5).trimmed();
    // The grids head their columns with words, not with field names.
    EXPECT_TRUE(d.sgRec->isVisibleTo(&d));
    for (QTableWidget* g : {d.sgPag, d.sgRec}) EXPECT_EQ(TitulosComNomeDeCampo(*g), QStringList()) << g->objectName().toStdString();
    d.sgRec->item(0, 6)->setText("160");
    vistos << d.eSelRec->text().trimmed();
    d.bCon2->click();
    d.sgRec->item(0, 6)->setText("60");
    d.bCon2->click();
  }, {{"Continuar", 1}, {"Valor Selecionado em Recebidas maior que o Valor do Cheque", 1}});
  EXPECT_EQ(vistos, QStringList({"1 1 0", "Cli 100,00", "160,00"}));
  EXPECT_EQ(Texto("select string_agg(trim(numpar) || ':' || vlrpag::float8 || ':' || pag, ' ' order by numpar) from parrec"),
            "2:40:1 2ch:60:0");
  EXPECT_EQ(Texto("select con from chrec where cod = 11"), "-2");
}

}  // namespace
