// test-label: db
// The tracking board's "Relatórios" as a person runs them: the board
// opened from the main menu and consulted, then a report entry; the text
// printed from the preview against fixed expected files.  The forecast
// of an operation on its own, as a table of cases.
#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <algorithm>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "foundation/geral/edit_find.h"
#include "foundation/relogio.h"
#include "foundation/ui/order.h"
#include "foundation/ui/radiogroup.h"
#include "production/planning/relatorios_situacao.h"
#include "production/planning/rsitorpr.h"
#include "production/planning/tests/banco_situacao.h"

namespace {

const QStringList kMenuRelatoriosQuadro = {"Produção", "Relatórios", "Situação da Ordem de Produção"};

TEST(PrevisaoOperacao, CountsTheSheetFromTheFirstOperationOrTheStageItself) {
  const std::vector<TempoFicha> ficha{{1, 2}, {2, 3}, {3, 4}};
  // Codes that are not positions: the sheet's order decides.
  const std::vector<TempoFicha> fora{{5, 2}, {2, 3}, {7, 4}};
  struct Caso {
    const char* nome;
    std::vector<TempoFicha> ficha;
    int operacao;
    QDate inicioPrimeira, inicioEtapa;
    const char* tempo;
    QDate esperada;
    bool rotaInicio;
  };
  const Caso casos[] = {
      {"start route to the third", ficha, 3, {2026, 3, 1}, {2026, 3, 6}, "4", {2026, 3, 10}, true},
      {"start route to the second", ficha, 2, {2026, 3, 1}, {}, "", {2026, 3, 6}, true},
      {"codes out of position", fora, 7, {2026, 3, 1}, {}, "", {2026, 3, 10}, true},
      {"stage route", ficha, 3, {}, {2026, 3, 6}, "4", {2026, 3, 10}, false},
      {"no time on the sheet", {}, 3, {}, {2026, 3, 1}, "1000", QDate(2026, 3, 1).addDays(1000), false},
      {"no start at all", ficha, 3, {}, {}, "4", {}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const PrevisaoEtapa p = PrevisaoOperacao(c.ficha, c.operacao, c.inicioPrimeira, c.inicioEtapa, QString::fromLatin1(c.tempo));
    EXPECT_EQ(p.data.value_or(QDate()), c.esperada);
    EXPECT_EQ(p.rotaInicio, c.rotaInicio);
  }
}

// The fixture's sheet of REF takes 2, 3 and 4 days in cutting, sewing and
// finishing; sewing of order 101 went to the workshop cell 8 (phone) and 9.
class RelatoriosQuadro : public SituacaoBanco {
protected:
  void SetUp() override {
    SituacaoBanco::SetUp();
    if (HasFatalFailure()) return;
    Direito(QStringLiteral("relSitOrdPro"), true);
    SaidaEmArquivo("RelSitOrdPro.ini");
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 12), QTime(9, 0)); });
    Preparar("update opeprome set tem = 2 where codopepro = 1;"
             "update opeprome set tem = 3 where codopepro = 2;"
             "insert into opeprome (codmerpro, codopepro, codcencus, tem) values (11, 3, 9, 4);"
             "insert into forneced (cod, raz, fan, fon) values (40, 'Oficina da Ana Ltda', 'Ana', '(11) 5555-0101');"
             "update cencus set codfor = 40 where cod = 8");
  }
  // The text the report entry printed, after a "Consultar" that the filter prepared.
  QByteArray Relatorio(const char* entrada, const std::function<void(TrelSitOrdPro&)>& filtro = {}) {
    SaidasGravadas gravadas;
    AbrirPeloMenuPrincipal(kMenuRelatoriosQuadro, [&](QMdiArea& area) {
      auto* f = qobject_cast<TrelSitOrdPro*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      if (filtro) filtro(*f);
      dialogos.EsperarModal("tRelSof1", [](QWidget&) { return int(mrOk); });
      f->bImp->click();
      dialogos.EsperarModal("tRelSof1", [](QWidget& w) {
        static_cast<tRelSof1&>(w).bImpClick();
        return int(mrOk);
      });
      dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
      QAction* acao = f->findChild<QAction*>(QLatin1String(entrada));
      ASSERT_NE(acao, nullptr);
      acao->trigger();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) return t.bytes;
    return {};
  }
  static QString Dado(const char* arquivo) {
    return QStringLiteral("production/planning/tests/dados/") + QLatin1String(arquivo);
  }
};

// Order 100 waits at finishing since the start route's 10 March: two days
// late on the 12th, like its sewing and cutting before it.
TEST_F(RelatoriosQuadro, PositionAndDelayedOrdersFromTheBoard) {
  struct Caso {
    const char* entrada;
    const char* dourado;
  };
  const Caso casos[] = {{"EtapadaProduo1", "relsitordpro_posicao.txt"},
                        {"Modelo11", "relsitordpro_atraso1.txt"},
                        {"Modelo21", "relsitordpro_atraso2.txt"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada);
    CompararComDourado(Relatorio(c.entrada), Dado(c.dourado));
  }
}

// The operation filter keeps the position to that operation; the delayed
// orders still list every late one.
TEST_F(RelatoriosQuadro, TheOperationFilterNarrowsOnlyThePosition) {
  const auto sewing = [](TrelSitOrdPro& f) { f.eCodOpePro_n1->SetText("2"); };
  const QByteArray posicao = Relatorio("EtapadaProduo1", sewing);
  EXPECT_FALSE(posicao.contains("Acabamento")) << posicao.toStdString();
  EXPECT_TRUE(posicao.contains("Costura")) << posicao.toStdString();
  const QByteArray atraso = Relatorio("Modelo11", sewing);
  EXPECT_TRUE(atraso.contains("Acabamento")) << atraso.toStdString();
}

TEST_F(RelatoriosQuadro, TheMovementListsEveryItemAndTheSaleUnderItsOrder) {
  CompararComDourado(Relatorio("Movimentao1", [](TrelSitOrdPro& f) { f.rgSta->SetItemIndex(2); }),
                     Dado("relsitordpro_movimento.txt"));
  // Concluded only: order 102, which serves no sale.
  const QByteArray concluidas = Relatorio("Movimentao1", [](TrelSitOrdPro& f) { f.rgSta->SetItemIndex(1); });
  EXPECT_TRUE(concluidas.contains("Concluída") || concluidas.contains("Conclu")) << concluidas.toStdString();
  EXPECT_FALSE(concluidas.contains("Pedido: ")) << concluidas.toStdString();
}

// Grouped by the current operation: a heading per operation and its
// sub-total; by cost centre alone after reordering the sort list.
TEST_F(RelatoriosQuadro, ThePlanningGroupsByTheTickedSortEntries) {
  struct Caso {
    const char* nome;
    QStringList ticados;
    const char* dourado;
  };
  const Caso casos[] = {{"by operation", {"OpeProAtu|Operação"}, "relsitordpro_planejamento.txt"},
                        {"by cost centre", {"CenCusAtu|Centro de Custo"}, "relsitordpro_planejamento_cc.txt"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    CompararComDourado(Relatorio("Consulta1",
                                 [&](TrelSitOrdPro& f) {
                                   QStringList itens = f.lbOrd->Itens();
                                   // The ticked entry first, the others after it.
                                   std::stable_partition(itens.begin(), itens.end(),
                                                         [&](const QString& i) { return c.ticados.contains(i); });
                                   f.lbOrd->SetItens(itens);
                                   for (int i = 0; i < itens.size(); ++i) f.lbOrd->SetChecked(i, c.ticados.contains(itens[i]));
                                 }),
                       Dado(c.dourado));
  }
}

}  // namespace
