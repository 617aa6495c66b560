// test-label: db
// The tab "Horários" of the tracking board as a planner uses it: the board
// consulted, a period typed, "Executar"; the day bands, lanes and items it
// draws, and an order taken off through an item's popup.
#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QRegularExpression>
#include <algorithm>

#include "business/grafico_producao.h"
#include "foundation/geral/edit_find.h"
#include "foundation/relogio.h"
#include "production/planning/grafico_horarios.h"
#include "production/planning/rsitorpr.h"
#include "production/planning/tests/banco_situacao.h"
#include "reports/engine/rsof1.h"
#include "testsupport/saida_gravada.h"

namespace {

const QStringList kMenuHorarios = {"Produção", "Relatórios", "Situação da Ordem de Produção"};

// Which operations of a row are drawn from a day: started that day, or
// never started; with pieces and a time.
TEST(ItensDoDiaHorarios, TakesTheOperationsStartedThatDayOrNeverStarted) {
  LinhaQuadro l;
  l.codPedPro = 7, l.codBar = "REF", l.codPed = "500";
  l.operacoes = {{1, "Corte", 4, "7", QDate(2026, 3, 5), "2"},
                 {2, "Costura", 3, "8,9", QDate(), "1.5"},
                 {3, "Acabamento", 0, "9", QDate(), "1"},
                 {4, "Bordado", 2, "6", QDate(2026, 3, 6), ""}};
  const auto desenhados = [&](const QDate& dia) {
    QStringList v;
    for (const ItemHorario& i : ItensDoDiaHorarios({l}, dia, [](const QString& p) { return "OS" + p; }))
      v << QStringLiteral("%1@%2:%3h:%4").arg(i.dados.CodOpePro).arg(i.dados.CodCenCus).arg(i.horas.ParaDouble()).arg(i.dados.NumFicGui);
    return v;
  };
  EXPECT_EQ(desenhados(QDate(2026, 3, 5)), (QStringList{"1@7:8h:OS500", "2@8:4.5h:OS500"}));
  EXPECT_EQ(desenhados(QDate(2026, 3, 6)), (QStringList{"2@8:4.5h:OS500"}));
}

// Cost centres 6 to 9 are named in the sheet of REF; order 105 has ten
// pieces cut on Thursday 05/03 at two hours a piece.
class GraficoHorarios : public SituacaoBanco {
protected:
  void SetUp() override {
    SituacaoBanco::SetUp();
    if (HasFatalFailure()) return;
    for (const char* d : {"relSitOrdPro", "CadTraPro.Exc"}) Direito(QString::fromLatin1(d), true);
    Preparar("insert into cencus (cod, cencus, capdia) values (6, 'Bordados', 10);"
             "update opeprome set codcencus = 7, tem = 2 where codopepro = 1;"
             "update opeprome set codcencus = 8 where codopepro = 2;"
             "insert into opeprome (codmerpro, codopepro, codcencus, tem) values (11, 3, 9, 1), (12, 3, 6, 1)");
    Transferencia(105, 1, 0, 0, 7, "2026-03-05", "11:10");
  }
  // The board of the orders from 105 consulted, the period run; acao sees the chart.
  void Executar(const char* de, const char* ate, const std::function<void()>& respostas,
                const std::function<void(TrelSitOrdPro&)>& acao) {
    AbrirPeloMenuPrincipal(kMenuHorarios, [&](QMdiArea& area) {
      auto* f = qobject_cast<TrelSitOrdPro*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      f->eCodPedProIni->setText("105");
      dialogos.EsperarModal("tRelSof1", [](QWidget&) { return int(mrOk); });
      f->bImp->click();
      f->eDatPer->DatIni()->setText(QString::fromLatin1(de));
      f->eDatPer->DatFin()->setText(QString::fromLatin1(ate));
      f->bExe->click();
      if (respostas) respostas();
      acao(*f);
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
  }
  static QList<tItemGraficoProducao*> Itens(TrelSitOrdPro& f, const QString& dia, int centro) {
    QWidget* faixa = f.wGra->findChild<QWidget*>(QStringLiteral("pPro%1CODCENCUSDES_%2").arg(dia).arg(centro));
    return faixa ? faixa->findChildren<tItemGraficoProducao*>() : QList<tItemGraficoProducao*>();
  }
};

TEST_F(GraficoHorarios, ThreeDaysOfFourCentresAndAnItemSpreadOverWorkingDays) {
  Executar("05/03/2026", "09/03/2026", {}, [](TrelSitOrdPro& f) {
    QStringList datas;
    for (QLabel* l : f.wGra->findChildren<QLabel*>(QRegularExpression("^lDat"), Qt::FindDirectChildrenOnly))
      datas << l->text();
    EXPECT_EQ(datas, (QStringList{"05/03/2026", "06/03/2026", "07/03/2026", "08/03/2026", "09/03/2026"}));
    // The lanes of a day, left to right, are the centres by code.
    QWidget* dia = f.wGra->findChild<QWidget*>("PDAT05032026");
    ASSERT_NE(dia, nullptr);
    QList<tCentroCustoGraficoProducao*> faixas = dia->findChildren<tCentroCustoGraficoProducao*>();
    std::sort(faixas.begin(), faixas.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    QStringList codigos;
    for (QWidget* w : faixas) codigos << w->objectName().section('_', 1);
    EXPECT_EQ(codigos, (QStringList{"6", "7", "8", "9"}));
    EXPECT_EQ(f.wGra->findChildren<tCentroCustoGraficoProducao*>().size(), 20);
    // 20 hours from Thursday: 8, 8 and, over the weekend, 4 on Monday, in one colour.
    const auto quinta = Itens(f, "05032026", 7), sexta = Itens(f, "06032026", 7), segunda = Itens(f, "09032026", 7);
    ASSERT_EQ(quinta.size(), 1);
    ASSERT_EQ(sexta.size(), 1);
    ASSERT_EQ(segunda.size(), 1);
    EXPECT_TRUE(Itens(f, "07032026", 7).isEmpty());
    EXPECT_EQ(quinta[0]->height(), sexta[0]->height());
    EXPECT_NEAR(segunda[0]->height() * 2, quinta[0]->height(), 1);
    EXPECT_EQ(quinta[0]->palette().color(QPalette::Window), segunda[0]->palette().color(QPalette::Window));
    EXPECT_TRUE(quinta[0]->text().startsWith("Referen: REF"));
  });
}

TEST_F(GraficoHorarios, AStartOutsideThePeriodIsNotDrawn) {
  Executar("06/03/2026", "07/03/2026", {}, [](TrelSitOrdPro& f) {
    EXPECT_TRUE(f.wGra->findChildren<tItemGraficoProducao*>().isEmpty());
  });
}

// Deleting from an item's popup asks, deletes the order's transfers and
// takes every item of it off the chart; a paid transfer refuses it.
TEST_F(GraficoHorarios, DeletingAnOrderFromTheChart) {
  struct Caso {
    const char* nome;
    const char* preparo;
    const char* recusa;
    int transferencias;
  };
  const Caso casos[] = {
      {"paid", "update transfer set pag = 1 where codpedpro = 105", "transferência paga", 1},
      {"open", "update transfer set pag = 0 where codpedpro = 105", nullptr, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Preparar(QString::fromLatin1(c.preparo));
    Executar(
        "05/03/2026", "06/03/2026",
        [&] {
          dialogos.EsperarMensagem("Confirma excluir|OP: 105|OS: |Ref: REF", 1);
          dialogos.EsperarMensagem(c.recusa ? QString::fromUtf8(c.recusa) : QStringLiteral("excluída"), 1);
        },
        [&](TrelSitOrdPro& f) {
          const auto itens = Itens(f, "05032026", 7);
          ASSERT_FALSE(itens.isEmpty());
          QContextMenuEvent clique(QContextMenuEvent::Mouse, QPoint(2, 2), itens[0]->mapToGlobal(QPoint(2, 2)));
          QCoreApplication::sendEvent(itens[0], &clique);
          f.pmGra->findChild<QAction*>("ExcluirTodasOperacoes1")->trigger();
          f.pmGra->hide();
          EXPECT_EQ(f.wGra->findChildren<tItemGraficoProducao*>().isEmpty(), c.recusa == nullptr);
        });
    EXPECT_EQ(Contar("select count(*) from transfer where codpedpro = 105"), c.transferencias);
  }
}

// Without a service-order number on sales the search is not offered.
TEST_F(GraficoHorarios, TheSaleSearchNeedsTheServiceOrderField) {
  Executar("05/03/2026", "05/03/2026", {}, [](TrelSitOrdPro& f) {
    EXPECT_TRUE(f.eOs->isHidden());
    EXPECT_TRUE(f.bProTemLiv->isHidden());
  });
}

// Sale 501 (service order "OS77") sells REF: its operations are proposed
// from Thursday on, past the days whose cutting lane order 105 filled, never
// going back; "Produzir" sends it to production on those days.
TEST_F(GraficoHorarios, SchedulingASaleReferenceProposesFreeDaysAndProduces) {
  Preparar("alter table pedsai add column os character(20);"
           "insert into pedsai (cod, dat, codcli, os) values (501, '2026-03-04', 30, 'OS77');"
           "insert into itepedsa (codped, codmer, quaven) values (501, 11, 4)");
  QStringList propostas;
  Executar(
      "05/03/2026", "09/03/2026",
      [&] {
        dialogos.EsperarModal("fIteGerPro", [&](QWidget& w) {
          auto* g = w.findChild<QTableWidget*>("sgIteGerPro");
          EXPECT_EQ(g->rowCount(), 1);
          EXPECT_EQ(g->item(0, 0)->text(), "REF");
          return int(mrCancel);
        });
      },
      [&](TrelSitOrdPro& f) {
        ASSERT_FALSE(f.eOs->isHidden());
        f.eOs->setText("OS77");
        f.eDatIniAge->setText("05/03/2026");
        f.bProTemLiv->click();
        dialogos.EsperarModal("fPosDat", [&](QWidget& w) {
          auto* g = w.findChild<QTableWidget*>("sgPosDat");
          for (int l = 0; l < g->rowCount(); ++l)
            propostas << g->item(l, 0)->text() + ' ' + g->item(l, 1)->text() + ' ' + g->item(l, 2)->text();
          w.findChild<QPushButton*>("bProduzir")->click();
          return int(mrCancel);
        });
        f.sgIteGerPro->setCurrentCell(0, 0);
        f.pmIteGerPro->findChild<QAction*>("EnviarparaProducao1")->trigger();
      });
  EXPECT_EQ(propostas, (QStringList{"07/03/2026 1 - Corte 7 - Corte", "07/03/2026 2 - Costura 8 - Costura",
                                    "07/03/2026 3 - Acabamento 9 - Oficina Externa"}));
  EXPECT_EQ(Texto("select string_agg(codetades || '@' || dat, ' ' order by cod) from transfer where codpedsai = 501"),
            "1@2026-03-07 2@2026-03-07 3@2026-03-07");
}

TEST(SomarTemposProgramacao, CarriesSecondsAndMinutes) {
  const std::pair<QStringList, const char*> casos[] = {{{"1:30:00", "0:45:30"}, "2:15:30"},
                                                       {{"0:30:30", "0:29:30"}, "1:00:00"},
                                                       {{"7:59:59", "0:00:01", "x"}, "8:00:00"},
                                                       {{}, "0:00:00"}};
  for (const auto& [tempos, soma] : casos) EXPECT_EQ(SomarTemposProgramacao(tempos), soma) << tempos.join(' ').toStdString();
}

// "Imprimir" prints the lane's programme whether its menu was opened on an
// item or on the lane's title: order 105 (10 pieces of 1:30:00) and order
// 106 (5 pieces of 0:45:30) cut on the same day.  Opened on the empty space
// of a lane without items (the embroidery's), it prints that lane's header
// alone.  Opened off the items, the menu has no order to delete.
TEST_F(GraficoHorarios, TheLaneProgrammeListsItsItemsWithTheirTotals) {
  Preparar("insert into mercador (cod, codbar, mer, uni, codsecmer, codpad, codtam, ativo) values "
           "(21, 'LISA', 'Saia Lisa', 'UN', 1, 'AZ', 'P', 1);"
           "update opeprome set tem = 1.5 where codopepro = 1;"
           "insert into opeprome (codmerpro, codopepro, codcencus, tem) values (21, 1, 7, 0.7583)");
  Transferencia(106, 1, 0, 0, 7, "2026-03-05", "21:5", 500);
  {
    QFile f(pasta->Arquivo(QStringLiteral("ini/Imprimir.ini")));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("Arquivo=1\r\nSaida=programacao.txt\r\n");
  }
  enum class Onde { Item, Titulo, EspacoVazio };
  for (const Onde onde : {Onde::Item, Onde::Titulo, Onde::EspacoVazio}) {
    SCOPED_TRACE(int(onde));
    SaidasGravadas gravadas;
    Executar("05/03/2026", "05/03/2026",
             [this] {
               dialogos.EsperarModal("tRelSof1", [](QWidget& w) {
                 static_cast<tRelSof1&>(w).bImpClick();
                 return int(mrOk);
               });
               dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
             },
             [onde](TrelSitOrdPro& f) {
               const auto itens = Itens(f, "05032026", 7);
               ASSERT_EQ(itens.size(), 2);
               QWidget* alvo = itens[1];
               QPoint ponto(2, 2);
               if (onde == Onde::Titulo) alvo = itens[1]->parentWidget()->findChild<QLabel*>(QStringLiteral("lTit7"));
               if (onde == Onde::EspacoVazio) {
                 alvo = f.wGra->findChild<QWidget*>(QStringLiteral("pPro05032026CODCENCUSDES_6"));
                 ASSERT_NE(alvo, nullptr);
                 ASSERT_TRUE(Itens(f, "05032026", 6).isEmpty());
                 ponto = QPoint(alvo->width() / 2, alvo->height() - 4);
                 ASSERT_EQ(alvo->childAt(ponto), nullptr);
               }
               ASSERT_NE(alvo, nullptr);
               QContextMenuEvent clique(QContextMenuEvent::Mouse, ponto, alvo->mapToGlobal(ponto));
               QCoreApplication::sendEvent(alvo, &clique);
               ASSERT_TRUE(f.pmGra->isVisible());
               EXPECT_EQ(f.pmGra->findChild<QAction*>("ExcluirTodasOperacoes1")->isEnabled(), onde == Onde::Item);
               f.pmGra->findChild<QAction*>("Imprimir1")->trigger();
               f.pmGra->hide();
             });
    ASSERT_FALSE(gravadas.Trabalhos().empty());
    const QByteArray texto = gravadas.Trabalhos().back().bytes;
    if (onde != Onde::EspacoVazio) {
      CompararComDourado(texto, QStringLiteral("production/planning/tests/dados/programacao_faixa.txt"));
    } else {
      EXPECT_TRUE(texto.contains("Etapa.: Bordados")) << texto.constData();
      EXPECT_FALSE(texto.contains("Totais")) << texto.constData();
    }
  }
}

}  // namespace
