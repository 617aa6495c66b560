// test-label: db
// "Produção > Relatórios > Pagamento por Centro de Custo": what left the
// outsourced cost centres per transfer and reference, valued at the unit
// value of the same order's transfer into the centre, with group totals
// only for groups of two or more valued lines; the paid / not paid boxes,
// the payment period, the sort list's first item deciding the groups, the
// refusal of an internal centre and the right a fresh installation leaves
// to grant.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMdiArea>
#include <QRegularExpression>
#include <QToolButton>

#include "foundation/geral/edit_find.h"
#include "foundation/ui/order.h"
#include "production/planning/rpagcencus.h"
#include "production/planning/tests/banco_relatorios_requisicao.h"

namespace {

const QStringList kMenuRelPagCenCus = {"Produção", "Relatórios", "Pagamento por Centro de Custo"};

// Corte (7) is internal; Costura (8), Bordado (9) and Lavanderia (10) are
// workshops.  Order 500 entered Costura at 2,00 and left it on 05/03 (4 AAA,
// paid, due 20/03) and 06/03 (3 AAA and 2 CCC); order 501 entered Bordado at
// 1,50 and left it on 08/03 (5 AAA) and 09/03 (1 BBB); order 502 entered
// Lavanderia at 3,00 and left it on 10/03 (1 AAA); order 503 left Costura
// on 11/03 (2 AAA) without ever having entered it.
class RelPagCenCusForm : public RelatoriosRequisicaoBanco {
protected:
  void SetUp() override {
    RelatoriosRequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    Direito(QStringLiteral("RelPagCenCus"), true);
    SaidaEmArquivo("RelPagCenCus.ini");
    Preparar(
        "update cencus set usaint = 1 where cod = 7; update cencus set usaint = 0 where cod = 8;"
        "insert into cencus (cod, cencus) values (9, 'Bordado'), (10, 'Lavanderia');"
        "insert into transfer (cod, codpedpro, dat, codcelori, codceldes, sta, pag, datpag) values "
        "(100, 500, '2026-03-01', 7, 8, 0, null, null), (101, 500, '2026-03-05', 8, 7, 0, 1, '2026-03-20'), "
        "(102, 500, '2026-03-06', 8, 7, 0, 0, null), (110, 501, '2026-03-02', 7, 9, 0, null, null), "
        "(111, 501, '2026-03-08', 9, 7, 0, null, null), (112, 501, '2026-03-09', 9, 7, 0, null, null), "
        "(120, 502, '2026-03-03', 7, 10, 0, null, null), (121, 502, '2026-03-10', 10, 7, 0, null, null), "
        "(130, 503, '2026-03-11', 8, 7, 0, null, null);"
        "insert into itetra (codtra, codmer, qua, val) values (100, 1, 10, 2), (101, 1, 4, 0), (102, 1, 3, 0), "
        "(102, 3, 2, 0), (110, 1, 6, 1.5), (111, 1, 5, 0), (112, 2, 1, 0), (120, 1, 1, 3), (121, 1, 1, 0), "
        "(130, 1, 2, 0)");
  }
  QByteArray Relatorio(const std::function<void(TRelPagCenCus&)>& preencher) {
    return Rodar<TRelPagCenCus>(kMenuRelPagCenCus, preencher, [](TRelPagCenCus& f) { f.bPes->click(); }).value(0);
  }
  // The report's lines that start with an order number.
  static QStringList LinhasDeOrdem(const QByteArray& texto) {
    QStringList l;
    for (const QString& linha : QString::fromUtf8(texto).split(QStringLiteral("\r\n")))
      if (linha.size() > 6 && linha.left(6).trimmed().toInt() > 0) l << linha;
    return l;
  }
};

TEST_F(RelPagCenCusForm, ExitsOfTheWorkshopsValuedAndTotalledPerCostCentre) {
  const QByteArray texto = Relatorio([](TRelPagCenCus&) {});
  CompararComDourado(texto, QStringLiteral("production/planning/tests/dados/rpagcencus.txt"));
}

TEST_F(RelPagCenCusForm, MovingTheOrderToTheTopGroupsByOrder) {
  const QByteArray texto = Relatorio([](TRelPagCenCus& f) {
    f.lbOrd->setCurrentRow(2);
    f.lbOrd->BotaoCima()->click();
    f.lbOrd->BotaoCima()->click();
    EXPECT_EQ(f.lbOrd->currentRow(), 0);
  });
  CompararComDourado(texto, QStringLiteral("production/planning/tests/dados/rpagcencus_ordem.txt"));
}

TEST_F(RelPagCenCusForm, ALonelyValuedLineGetsAnEmptyLineInsteadOfTotals) {
  const QByteArray texto = Relatorio([](TRelPagCenCus& f) { f.eCodCenCus->SetText("10"); });
  const QString t = QString::fromUtf8(texto);
  EXPECT_FALSE(t.contains(QStringLiteral("Totais:"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("10 Lavanderia .*3,00 +3,00\r\n\r\n\r\nTotal Geral: +1 "))))
      << t.toStdString();
}

TEST_F(RelPagCenCusForm, PaidAndNotPaidBoxesAndThePaymentPeriod) {
  struct Caso {
    bool pagas, naoPagas;
    QString pagamento;
    QStringList datas;
  };
  const QStringList todas = {"05/03/2026", "06/03/2026", "06/03/2026", "11/03/2026",
                             "08/03/2026", "09/03/2026", "10/03/2026"};
  const Caso casos[] = {
      {true, false, {}, {"05/03/2026"}},
      {false, true, {}, {"06/03/2026", "06/03/2026", "11/03/2026", "08/03/2026", "09/03/2026", "10/03/2026"}},
      {true, true, {}, todas},
      {false, false, {}, todas},
      {false, false, "01/03/2026 a 31/03/2026", {"05/03/2026"}},
      {false, false, "01/04/2026 a 30/04/2026", {}},
  };
  for (const Caso& c : casos) {
    const QByteArray texto = Relatorio([&c](TRelPagCenCus& f) {
      f.cbPag->setChecked(c.pagas);
      f.cbNaoPag->setChecked(c.naoPagas);
      if (!c.pagamento.isEmpty()) f.ePag->SetText(c.pagamento);
    });
    QStringList datas;
    for (const QString& l : LinhasDeOrdem(texto)) datas << l.mid(7, 10);
    EXPECT_EQ(datas, c.datas) << c.pagas << c.naoPagas << c.pagamento.toStdString() << "\n" << texto.toStdString();
    if (!c.pagamento.isEmpty())
      EXPECT_TRUE(texto.contains(("\r\nPagamento: " + c.pagamento + "\r\n").toUtf8())) << texto.toStdString();
  }
}

TEST_F(RelPagCenCusForm, AnInternalCostCentreIsRefused) {
  Rodar<TRelPagCenCus>(
      kMenuRelPagCenCus, [](TRelPagCenCus& f) { f.eCodCenCus->SetText("7"); },
      [this](TRelPagCenCus& f) {
        dialogos.EsperarMensagem("Não pode consultar", 1);
        f.bPes->click();
      },
      0);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(RelPagCenCusForm, TheRowNeedsTheRightAFreshInstallationLeavesToGrant) {
  Direito(QStringLiteral("RelPagCenCus"), false);
  dialogos.EsperarMensagem("Você não tem permissão", 1);
  AbrirPeloMenuPrincipal(kMenuRelPagCenCus, [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
