// test-label: db
// "Comercial > Relatórios > Venda x Movimentação de Estoque": the movement
// totals with the stock before the period, whole pieces per product, the
// parties' rules, the pending consignments, the sales per seller and per
// payment form, and the warning for a period that ends before today.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <functional>

#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "inventory/movement/relvenmovest.h"
#include "inventory/movement/tests/banco_movimento.h"
#include "inventory/registro.h"
#include "reports/engine/rsof1.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

namespace {

// On the movement fixture: sellers 1 and 2; sale 1 (seller 1) paid by a
// cheque on its day that also pays sale 2, a card and money; sale 2
// (seller 2) paid also by a later cheque and still partly open.
class RelVenMovEstForm : public MovimentoBanco {
protected:
  void SetUp() override {
    MovimentoBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tRelVenMovEst"))) RegistrarFormulariosEstoque();
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
    Preparar(
        "insert into vendedor (cod, ven) values (1, 'Carlos'), (2, 'Dora');"
        "update pedsai set codven = 1, valbru = 150, valliq = 140 where cod = 1;"
        "update pedsai set codven = 2, valbru = 65, valliq = 65 where cod = 2;"
        "insert into receber (cod, codcli, codped) values (1, 1, 1), (2, 2, 2);"
        "insert into parrec (cod, codrec, vlrpag, codforpag) values (1, 1, 100, 1), (2, 1, 30, 1), (3, 1, 20, 2), "
        "(4, 2, 100, 1), (5, 2, 50, 1), (6, 2, 15, 0);"
        "insert into chrec (cod, codban, vlr, datpre) values (1, 1, 100, '2026-03-08'), (2, 990, 30, '2026-04-08'), "
        "(3, 1, 50, '2026-04-10');"
        "insert into chxrec (codparrec, codchrec) values (1, 1), (2, 2), (4, 1), (5, 3)");
    ASSERT_TRUE(DesviarLayoutParaArquivo(*pasta, "ini/VenMovEst.ini", "venda_estoque.txt"));
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MovimentoBanco::TearDown();
  }
  QByteArray Relatorio(const std::function<void(tRelVenMovEst&)>& preparar) {
    SaidasGravadas gravadas;
    AbrirPeloMenuPrincipal({"Comercial", "Relatórios", "Venda x Movimentação de Estoque"}, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<tRelVenMovEst*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      preparar(*f);
      EsperarRelatorioEmArquivo(dialogos);
      f->bImp->click();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
    QByteArray texto;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
    return texto;
  }
  // The movement totals: the line after the captions' closing rule.
  static QString Totais(const QByteArray& texto) {
    const QStringList linhas = QString::fromLatin1(texto).split(QStringLiteral("\r\n"));
    const QString regra(135, u'-');
    int regras = 0;
    for (int i = 0; i + 1 < linhas.size(); ++i)
      if (linhas[i].trimmed() == regra && ++regras == 2) return linhas[i + 1];
    return {};
  }
  static std::function<void(tRelVenMovEst&)> Periodo(const char* periodo) {
    return [periodo](tRelVenMovEst& f) { f.eDat->SetText(QString::fromLatin1(periodo)); };
  }

  DialogosRoteiro dialogos;
};

TEST_F(RelVenMovEstForm, TotalsSellersAndPaymentFormsOfAPeriodEndingToday) {
  CompararComDourado(Relatorio(Periodo("08/03/2026 a 10/03/2026")),
                     "inventory/movement/tests/dados/venda_estoque.txt");
}

TEST_F(RelVenMovEstForm, AChequePayingTwoSalesCountsOnceAndTheOtherChequesStill) {
  const QByteArray texto = Relatorio(Periodo("08/03/2026 a 10/03/2026"));
  EXPECT_TRUE(texto.contains("Cheque Vista: 100,00   Cheque Prazo: 50,00   Cartao: 30,00   Dinheiro: 20,00   "
                             "aReceber: 15,00    Soma Geral: 215,00"))
      << texto.toStdString();
}

TEST_F(RelVenMovEstForm, APeriodEndingYesterdayWarnsAndLeavesThePreviousStockOut) {
  dialogos.EsperarMensagem("A data final do intervalo que você selecionou é menor que a data de hoje (10/03/2026)", 1);
  CompararComDourado(Relatorio(Periodo("08/03/2026 a 09/03/2026")),
                     "inventory/movement/tests/dados/venda_estoque_ate_ontem.txt");
}

TEST_F(RelVenMovEstForm, APeriodEndingTomorrowNeitherWarnsNorShowsThePreviousStock) {
  const QByteArray texto = Relatorio(Periodo("08/03/2026 a 11/03/2026"));
  EXPECT_EQ(Totais(texto).simplified(), QStringLiteral("-4 95,00 1 20,00 9 72,00 -1 8,00 1 -1 1 4 19"));
}

TEST_F(RelVenMovEstForm, SoldThreeBoughtFiveOfTenLeavesEightBefore) {
  Hoje(QDate(2026, 3, 8));
  const QByteArray texto = Relatorio([](tRelVenMovEst& f) {
    f.eDat->SetText(QStringLiteral("08/03/2026 a 08/03/2026"));
    f.eCodMer->SetText(QStringLiteral("cam"));   // typed in lower case
    f.eCodSubSecMer->SetText(QStringLiteral("1"));
  });
  EXPECT_EQ(Totais(texto).simplified(), QStringLiteral("8 -3 60,00 0 0,00 5 40,00 0 0,00 0 0 0 0 10"));
}

TEST_F(RelVenMovEstForm, EachProductsPiecesRoundHalvesToEven) {
  Preparar("insert into secmer (cod, secmer) values (4, 'Avulsos');"
           "insert into mercador (cod, codbar, mer, codsecmer, ativo) values (60, 'A1', 'Um', 4, 1), "
           "(61, 'A2', 'Dois', 4, 1), (62, 'A3', 'Tres', 4, 1), (63, 'A4', 'Quatro', 4, 1);"
           "insert into pedsai (cod, dat, codcli) values (90, '2026-03-10', 2);"
           "insert into itepedsa (codped, codmer, quaven, valven) values (90, 60, 2.5, 1), (90, 61, 1.4, 1), "
           "(90, 62, 1.4, 1), (90, 63, 1.5, 1)");
  const QByteArray texto = Relatorio([](tRelVenMovEst& f) {
    f.eDat->SetText(QStringLiteral("10/03/2026 a 10/03/2026"));
    f.eCodSecMer->SetText(QStringLiteral("4"));
  });
  // 2,5 -> 2, 1,4 -> 1, 1,4 -> 1, 1,5 -> 2.
  EXPECT_EQ(Totais(texto).simplified(), QStringLiteral("6 -6 6,80 0 0,00 0 0,00 0 0,00 0 0 0 0 0"));
}

TEST_F(RelVenMovEstForm, CustomersAndSellersChooseSalesExchangesAndConsignmentsOnly) {
  const QByteArray texto = Relatorio([](tRelVenMovEst& f) {
    f.eDat->SetText(QStringLiteral("08/03/2026 a 10/03/2026"));
    f.eCodCli->SetText(QStringLiteral("1"));
  });
  // Customer 1's sale (3, and 0,5 -> 0), exchange and consignments (its
  // code also names supplier 1's); purchases, differences, requisitions
  // and production whole.
  EXPECT_EQ(Totais(texto).simplified(), QStringLiteral("8 -3 65,00 1 20,00 9 72,00 -1 8,00 1 -1 1 4 19"));
}

TEST_F(RelVenMovEstForm, PendingConsignmentsJoinTheStockWhenAskedFor) {
  const auto estoques = [&](bool somar) {
    const QStringList campos = Totais(Relatorio([somar](tRelVenMovEst& f) {
                                 f.eDat->SetText(QStringLiteral("08/03/2026 a 10/03/2026"));
                                 f.cbSomConPenEst->setChecked(somar);
                               })).simplified().split(u' ');
    return std::make_pair(campos.first(), campos.last());
  };
  const auto sem = estoques(false), com = estoques(true);
  EXPECT_EQ(sem, std::make_pair(QStringLiteral("9"), QStringLiteral("19")));
  EXPECT_EQ(com, std::make_pair(QStringLiteral("10"), QStringLiteral("20")));   // CAM P placed with customer 1
}

}  // namespace
