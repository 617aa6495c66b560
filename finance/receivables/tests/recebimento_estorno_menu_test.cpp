// test-label: gui
// A receipt and its reversal from the receivables register opened by the
// menu: an overdue instalment received with its interest, in cash and one
// cheque through "Rece&ber", then reversed with "E&stornar", leaves the
// instalment, the bank entries, the account balance, the cheques, the
// chart-of-accounts rows and the advance balances as they were before.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "business/juros.h"
#include "business/recebimento.h"
#include "business/tests/taxas_cobranca_teste.h"
#include "finance/receivables/movrecparbak.h"
#include "finance/receivables/tests/cadrec_pelo_menu.h"
#include "foundation/db/dataset.h"
#include "foundation/sessao/opcoes_receber.h"
#include "foundation/texto/numeros.h"
#include "foundation/sessao/sessao.h"

namespace {

class RecebimentoEstornoPeloMenu : public CadRecPeloMenu {
protected:
  void SetUp() override {
    CadRecPeloMenu::SetUp();
    if (HasFatalFailure()) return;
    DefinirTaxasCobrancaTeste();   // fine 2 %, simple interest 3 % a month
    CorrecaoIniciada = false;
    ContaCaixaPadrao = 0;
    AuxRecNov = true;   // the single-screen receipt
    Preparar("insert into tipcc (cod, tipcc) values (3, 'Receber'), (7, 'Troco'), (12, 'Dep Bloq'), "
             "(14, 'Receb Dinheiro');"
             "insert into banco (cod, ban) values (341, 'Itaú');"
             "insert into cc (cod, cc, codban, sal, salblo) values (5, '123-4', 341, 40, 0);"
             // overdue a month on the fixture's clock (10/06/2026)
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag) values "
             "(104, 10, '4', '2026-05-10', 200, 0, 0);"
             "update movplaco set val = 530.5 where codmov = 10 and tipmov = 3");
  }
  void TearDown() override {
    LimparTaxasCobrancaTeste();
    CorrecaoIniciada = false;
    AuxRecNov = false;
    ContaCaixaPadrao = 0;
    CadRecPeloMenu::TearDown();
  }
  // Everything a receipt writes or moves.
  QString Retrato() {
    return Texto(
        "select concat_ws(' | ', "
        "(select string_agg(concat_ws(':', cod, coalesce(pag, 0), vlrpag::numeric(12,2), coalesce(vlrdif, 0)::numeric(12,2), "
        "coalesce(datpag::text, '-'), coalesce(codforpag, 0), coalesce(codlancc, 0), trim(numpar)), ',' order by cod) "
        "from parrec), "
        "(select coalesce(string_agg(concat_ws(':', codcc, vlr::numeric(12,2), codtipcc), ',' order by cod), '-') from lancc), "
        "(select string_agg(cod || ':' || sal::numeric(12,2) || ':' || coalesce(salblo, 0)::numeric(12,2), ',' order by cod) "
        "from cc), "
        "(select count(*) from chrec), (select count(*) from chxrec), "
        "(select string_agg(concat_ws(':', codmov, tipmov, codplacon, val::numeric(12,2)), ',' order by codmov, tipmov, cod) "
        "from movplaco), "
        "(select coalesce(string_agg(codparrec || ':' || sal::numeric(12,2), ',' order by cod), '-') from saladirec))");
  }
  static void Celula(QTableWidget* g, int linha, int coluna, const QString& texto) {
    if (QTableWidgetItem* i = g->item(linha, coluna))
      i->setText(texto);
    else
      g->setItem(linha, coluna, new QTableWidgetItem(texto));
  }
};

TEST_F(RecebimentoEstornoPeloMenu, EstornoDevolveTudoAoEstadoAnterior) {
  const QString antes = Retrato();
  QString total, recebido;
  PeloMenu([&](TcadRec& f) {
    ASSERT_TRUE(f.p->Locate("Cod", 10));
    ASSERT_TRUE(f.tParRec->Locate("Cod", 104));
    dialogos.EsperarModal("TmovRecParBak", [&](QWidget& w) {
      auto& r = dynamic_cast<TmovRecParBak&>(w);
      QApplication::setActiveWindow(&r);
      QCoreApplication::processEvents();
      total = r.eTot->text().trimmed();
      r.eCodCC->setText("5");
      r.eValRecDin->setText("100,00");
      // the rest of the total in one cheque
      const Decimal cheque = ConverterMoeda(total) - Decimal(100);
      const QStringList celulas = {"341", "", "1234", "5678", "000100", cheque.Formatar(2), "10/06/2026", "Fulano"};
      for (int c = 0; c < celulas.size(); ++c)
        if (c != 1) Celula(r.sgChe, 0, c, celulas[c]);
      r.bConcluir->click();
      return r.isVisible() ? int(mrCancel) : r.ModalResult();
    });
    dialogos.EsperarModal("tmovEmiRec", [](QWidget&) { return int(mrCancel); });   // the receipt slip
    f.Receber1->trigger();
    recebido = Retrato();
    dialogos.EsperarMensagem("O estorno irá excluir todos os cheques vinculados a essa conta, prosseguir?", 1);
    f.Estornar1->trigger();
  });
  Abrir();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  // Received with its interest and fine, so the round trip is not empty.
  EXPECT_NE(total, "200,00");
  EXPECT_NE(recebido, antes);
  EXPECT_EQ(Retrato(), antes);
}

}  // namespace
