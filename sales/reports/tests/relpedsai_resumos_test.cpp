// test-label: db
// "Comercial > Relatórios > Vendas", the summaries: the seller totals, how
// the sales were received, and each further tab computed from the listed
// sales when the user opens it, with the customers' pie charts and the
// sales of an hour.
#include <QAction>
#include <QChartView>
#include <QMenu>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "foundation/geral/edit_find.h"
#include "foundation/ui/radiogroup.h"
#include "sales/reports/abas_relpedsai.h"
#include "sales/reports/relpedsai.h"
#include "sales/reports/tests/banco_relatorios_venda.h"

namespace {

// The cells of a grid below its first linha rows, trimmed, "|" between them.
QStringList CelulasRPR(const QTableWidget* g, int desde = 0) {
  QStringList linhas;
  for (int l = desde; l < g->rowCount(); ++l) {
    QStringList celulas;
    for (int c = 0; c < g->columnCount(); ++c)
      if (!g->isColumnHidden(c)) celulas << (g->item(l, c) ? g->item(l, c)->text().trimmed() : QString());
    linhas << celulas.join(u'|');
  }
  return linhas;
}

class RelPedSaiResumosTeste : public RelatoriosVendaBanco {
protected:
  static void Periodo(tRelPedSai& f, const char* inicio, const char* fim) {
    f.eDatIni->setText(QString::fromLatin1(inicio));
    f.eDatFin->setText(QString::fromLatin1(fim));
  }
  // The tab of that caption opened; its grid.
  static QTableWidget* Abrir(tRelPedSai& f, const QString& legenda) {
    for (int i = 0; i < f.PageControl1->count(); ++i)
      if (f.PageControl1->tabText(i) == legenda) f.PageControl1->setCurrentIndex(i);
    EXPECT_EQ(f.PageControl1->tabText(f.PageControl1->currentIndex()), legenda);
    EXPECT_EQ(f.bImpTot->text(), QStringLiteral("Imp. ") + legenda);
    return f.abas->Grade(legenda);
  }
  // September: five customers of two cities, sales at 09:00, 08:59, 09:30,
  // 23:10 and without time, tab numbers 1, 2, 3, 7, x, none and 10.
  void Setembro() {
    Preparar(
        "insert into cidade (cod, cid, uf) values (2, 'Santos', 'SP');"
        "insert into cliente (cod, fan, raz, codcid) values (3, 'Casa Mar', 'Mar SA', 2), (4, 'Bar Rio', 'Rio ME', 2), "
        "(5, 'Café Lago', 'Lago ME', 1);"
        "insert into pedsai (cod, dat, hor, codcli, codven, valbru, valdestro, valliq, nummes) values "
        "(301, '2026-09-01', '09:00:00', 1, 1, 100, 0, 100, '1'), (302, '2026-09-01', '08:59:00', 2, 1, 50, 0, 50, '2'), "
        "(303, '2026-09-02', '09:30:00', 3, 1, 30, 0, 30, '3'), (304, '2026-09-02', null, 3, 1, 20, 0, 20, '7'), "
        "(305, '2026-09-03', '23:10:00', 4, 1, 10, 0, 10, 'x'), (306, '2026-09-03', null, 5, 1, 5, 0, 5, ''), "
        "(307, '2026-09-03', null, 1, 1, 7, 0, 5, '10')");
  }
};

// Two sellers of one name share the row of the first code; a seller whose
// only sale is worth 0 keeps an empty profit percentage on the sale's value;
// rows by total sold, the totals row and each seller's commission share.
TEST_F(RelPedSaiResumosTeste, ResumoPorVendedor) {
  Preparar(
      "insert into vendedor (cod, ven, porcom) values (2, 'Ana', 10), (3, 'Bruno', 5), (4, 'Caio', 5);"
      "insert into pedsai (cod, dat, codcli, codven, valbru, valdestro, valliq) values "
      "(105, '2026-06-05', 1, 2, 500, 0, 500), (106, '2026-06-06', 2, 3, 0, 0, 0), (107, '2026-06-07', 2, 4, 90, 0, 90);"
      "insert into itepedsa (codped, codmer, quaven, valven, valcus) values (107, 1, 1, 90, 60)");
  NoRelPedSai([&](tRelPedSai& f) {
    Periodo(f, "01/06/2026", "30/06/2026");
    f.cbTip->setChecked(true);
    f.rgCalLuc->SetItemIndex(1);
    f.Button1->click();
    EXPECT_EQ(CelulasRPR(f.sgSom),
              QStringList({"Cód|Vendedor|TotVenda|%Com|VlrComiss|NVenda|TotVista|NVista|TotPrazo|NPrazo|Qtde|TotCusto|"
                           "%Vendedor|TotLucro",
                           "1|Ana|1.015,00|7,46|75,75|5|545,00|3|470,00|2|1|90,00|91,13|925,00",
                           "4|Caio|90,00|5,00|4,50|1|90,00|1|||1|60,00|33,33|30,00",
                           "3|Bruno|0,00|0,00|0,00|1|0,00|1|||0|0,00||0,00",
                           "XXX|Soma|1.105,00|||7|||||2|150,00|86,43|955,00"}));
    EXPECT_EQ(f.sgSom->currentRow(), f.sgSom->rowCount() - 1);
  });
}

// How the sales of a day were received, one case per day: each grouped in
// its bucket, a cheque on two instalments once, a payment before the sale
// counted nowhere.
TEST_F(RelPedSaiResumosTeste, FormasDePagamento) {
  Preparar(
      "insert into cc (cod, uticai) values (5, 1), (6, 0);"
      "insert into lancc (cod, datlan, codcc, vlr) values (1, '2026-08-12', 5, 66), (2, '2026-08-11', 6, 77), "
      "(3, '2026-08-15', 6, 99), (4, '2026-08-08', 5, 88);"
      "insert into pedsai (cod, dat, codcli, codven, valbru, valdestro, valliq) values "
      "(201, '2026-08-03', 1, 1, 11, 0, 11), (202, '2026-08-04', 1, 1, 22, 0, 22), (203, '2026-08-05', 1, 1, 33, 0, 33), "
      "(204, '2026-08-06', 1, 1, 44, 0, 44), (205, '2026-08-07', 1, 1, 55, 0, 55), (206, '2026-08-10', 1, 1, 66, 0, 66), "
      "(207, '2026-08-11', 1, 1, 77, 0, 77), (208, '2026-08-12', 1, 1, 88, 0, 88), (209, '2026-08-13', 1, 1, 99, 0, 99);"
      "insert into receber (cod, codped, codcli) values (202, 202, 1), (203, 203, 1), (204, 204, 1), (205, 205, 1), "
      "(206, 206, 1), (207, 207, 1), (208, 208, 1), (209, 209, 1);"
      "insert into parrec (cod, codrec, datven, pag, vlrpag, datpag, codforpag, codlancc) values "
      "(9021, 202, '2026-09-04', 0, 22, null, null, null),"
      "(9031, 203, '2026-08-05', 1, 16, '2026-08-05', 1, null), (9032, 203, '2026-09-05', 1, 17, '2026-08-05', 1, null),"
      "(9041, 204, '2026-08-06', 1, 44, '2026-08-06', 1, null), (9051, 205, '2026-08-07', 1, 55, '2026-08-07', 1, null),"
      "(9061, 206, '2026-08-10', 1, 66, '2026-08-12', 3, 1), (9071, 207, '2026-08-11', 1, 77, '2026-08-11', 3, 2),"
      "(9081, 208, '2026-08-12', 1, 88, '2026-08-08', 2, 4), (9091, 209, '2026-08-13', 1, 99, '2026-08-15', 3, 3);"
      "insert into chrec (cod, codban, vlr, datpre) values (1, 237, 33, '2026-08-05'), (2, 950, 44, '2026-08-20'), "
      "(3, 1005, 55, '2026-08-07');"
      "insert into chxrec (cod, codparrec, codchrec) values (1, 9031, 1), (2, 9032, 1), (3, 9041, 2), (4, 9051, 3)");
  const struct {
    const char* dia;
    int forma;   // the one bucket with a value, -1 none
    const char* valor;
  } casos[] = {{"03/08/2026", 8, "11,00"}, {"04/08/2026", 8, "22,00"}, {"05/08/2026", 2, "33,00"},
               {"06/08/2026", 7, "44,00"}, {"07/08/2026", 1, "55,00"}, {"10/08/2026", 5, "66,00"},
               {"11/08/2026", 0, "77,00"}, {"12/08/2026", -1, ""},     {"13/08/2026", 4, "99,00"}};
  NoRelPedSai([&](tRelPedSai& f) {
    f.cbForPag->setChecked(true);
    for (const auto& c : casos) {
      SCOPED_TRACE(c.dia);
      Periodo(f, c.dia, c.dia);
      f.Button1->click();
      const QStringList linhas = CelulasRPR(Abrir(f, QStringLiteral("Resumo por Forma de Pagamento")));
      ASSERT_EQ(linhas.size(), 9);
      for (int i = 0; i < 9; ++i)
        EXPECT_EQ(linhas[i].section(u'|', 1), i == c.forma ? QString::fromLatin1(c.valor) : QStringLiteral("0,00"))
            << linhas[i].toStdString();
    }
    EXPECT_EQ(CelulasRPR(f.abas->Grade(QStringLiteral("Resumo por Forma de Pagamento"))).first(),
              QStringLiteral("À Vista - Conta|0,00"));
    // Without the option the nine rows stay, at zero.
    f.cbForPag->setChecked(false);
    Periodo(f, "03/08/2026", "13/08/2026");
    f.Button1->click();
    for (const QString& l : CelulasRPR(f.abas->Grade(QStringLiteral("Resumo por Forma de Pagamento"))))
      EXPECT_TRUE(l.endsWith(QStringLiteral("|0,00"))) << l.toStdString();
  });
}

// Each tab computed from the listed sales when it is opened.
TEST_F(RelPedSaiResumosTeste, AbasDeTotais) {
  Setembro();
  const struct {
    const char* aba;
    QStringList linhas;
  } casos[] = {
      {"Total por Estado", {"RS|160,00|72,7273", "SP|60,00|27,2727"}},
      {"Total por Cidade", {"Pelotas|RS|160,00|72,7273", "Santos|SP|60,00|27,2727"}},
      {"Contribuição por Cliente",
       {"Mercado Sol|105,00|C|47,73", "Loja Lua|50,00|C|22,73", "Casa Mar|50,00|C|22,73", "Bar Rio|10,00|B|4,55",
        "Café Lago|5,00|A|2,27"}},
      {"Vendas por Cliente",
       {"Total de vendas|7,00", "Compraram apenas uma vez|3,00", "Compraram mais de uma vez|4,00",
        "Taxa de Retorno %|42,86"}},
      {"Comandas/Mesas", {"Vazia", "Inválida x", "1 3", "7", "10"}},
      {"Total por Dia", {"01/09/2026|150,00|150,00", "02/09/2026|50,00|50,00", "03/09/2026|22,00|20,00"}},
      {"Total por mês/ano", {"09 - Setembro|220,00"}},
  };
  NoRelPedSai([&](tRelPedSai& f) {
    Periodo(f, "01/09/2026", "30/09/2026");
    f.Button1->click();
    for (const auto& c : casos) {
      SCOPED_TRACE(c.aba);
      EXPECT_FALSE(f.abas->Calculada(QString::fromUtf8(c.aba)));
      EXPECT_EQ(CelulasRPR(Abrir(f, QString::fromUtf8(c.aba))), c.linhas);
    }
    const QTableWidget* meses = f.abas->Grade(QStringLiteral("Total por mês/ano"));
    EXPECT_EQ(meses->horizontalHeaderItem(1)->text(), QStringLiteral("Ano2026"));
    QStringList horas = CelulasRPR(Abrir(f, QStringLiteral("Horário das Vendas")));
    ASSERT_EQ(horas.size(), 24);
    EXPECT_EQ(horas[0], QStringLiteral("00:01 - 01:00|3"));
    EXPECT_EQ(horas[8], QStringLiteral("08:01 - 09:00|1"));
    EXPECT_EQ(horas[9], QStringLiteral("09:01 - 10:00|2"));
    EXPECT_EQ(horas[23], QStringLiteral("23:01 - 24:00|1"));
    // A new search empties the tabs until they are opened again.
    f.Button1->click();
    EXPECT_TRUE(CelulasRPR(f.abas->Grade(QStringLiteral("Total por Estado"))).isEmpty());
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// Three customers: the largest contribution "C", then "B", then "A".
TEST_F(RelPedSaiResumosTeste, ContribuicaoDeTresClientes) {
  Setembro();
  NoRelPedSai([&](tRelPedSai& f) {
    Periodo(f, "01/09/2026", "30/09/2026");
    f.eCodCli->EditCodigo()->setText(QStringLiteral("1,2,3"));
    f.Button1->click();
    QStringList classes;
    for (const QString& l : CelulasRPR(Abrir(f, QStringLiteral("Contribuição por Cliente")))) classes << l.section(u'|', 2, 2);
    EXPECT_EQ(classes, QStringList({"C", "B", "A"}));
  });
}

// Months and years need a start date: without one the message and an
// empty tab.
TEST_F(RelPedSaiResumosTeste, MesAnoSemPeriodo) {
  Setembro();
  NoRelPedSai([&](tRelPedSai& f) {
    f.Button1->click();
    dialogos.EsperarMensagem(QStringLiteral("Para listar Totais por Mês/Ano é necessário informar um período"), 1);
    EXPECT_TRUE(CelulasRPR(Abrir(f, QStringLiteral("Total por mês/ano"))).isEmpty());
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// A double click on an hour lists the sales of that hour: 09:00 and 09:30
// in "09:01 - 10:00", 08:59 in "08:01 - 09:00".
TEST_F(RelPedSaiResumosTeste, DetalheDaHora) {
  Setembro();
  const struct {
    int linha;
    QStringList vendas;
  } casos[] = {{9, {"301", "303"}}, {8, {"302"}}, {12, {}}};
  NoRelPedSai([&](tRelPedSai& f) {
    Periodo(f, "01/09/2026", "30/09/2026");
    f.Button1->click();
    Abrir(f, QStringLiteral("Horário das Vendas"));
    for (const auto& c : casos) {
      SCOPED_TRACE(c.linha);
      QStringList vendas, rotulos;
      dialogos.EsperarModal(QStringLiteral("fDetFluVen"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Detalhe do fluxo de vendas"));
        for (const QLabel* l : w.findChildren<QLabel*>()) rotulos << l->text();
        const auto* g = w.findChild<QTableWidget*>(QStringLiteral("dbgTotHorVen"));
        for (int l = 0; g && l < g->rowCount(); ++l) vendas << g->item(l, 1)->text();
        return int(mrOk);
      });
      emit f.abas->Grade(QStringLiteral("Horário das Vendas"))->cellDoubleClicked(c.linha, 0);
      EXPECT_EQ(vendas, c.vendas);
      EXPECT_TRUE(rotulos.contains(QStringLiteral("Total do período ") +
                                   f.abas->Grade(QStringLiteral("Horário das Vendas"))->item(c.linha, 0)->text()));
    }
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// The customers' pies: of 60, 30, 6 and 4, the 6 goes to the small sales
// and the 4 back to the large ones; slices named by the customer's first 20
// characters.
TEST_F(RelPedSaiResumosTeste, GraficoDosClientes) {
  Preparar(
      "insert into cliente (cod, fan, raz, codcid) values (3, 'Casa Mar do Norte Comércio', 'Mar SA', 1), "
      "(4, 'Bar Rio', 'Rio ME', 1);"
      "insert into pedsai (cod, dat, codcli, codven, valbru, valdestro, valliq) values "
      "(401, '2026-10-01', 1, 1, 60, 0, 60), (402, '2026-10-01', 2, 1, 30, 0, 30), (403, '2026-10-02', 3, 1, 6, 0, 6), "
      "(404, '2026-10-02', 4, 1, 4, 0, 4)");
  NoRelPedSai([&](tRelPedSai& f) {
    Periodo(f, "01/10/2026", "31/10/2026");
    f.Button1->click();
    Abrir(f, QStringLiteral("Total por Cliente"));
    QMap<QString, QStringList> fatias;
    dialogos.EsperarModal(QStringLiteral("fGrafico"), [&](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), QStringLiteral("total por cliente"));
      for (const QChartView* v : w.findChildren<QChartView*>())
        for (QAbstractSeries* s : v->chart()->series())
          for (const QPieSlice* fatia : static_cast<QPieSeries*>(s)->slices())
            fatias[v->chart()->title()] << QStringLiteral("%1=%2").arg(fatia->label()).arg(fatia->value());
      return int(mrOk);
    });
    const QTableWidget* clientes = f.abas->Grade(QStringLiteral("Total por Cliente"));
    ASSERT_EQ(clientes->actions().size(), 1);
    EXPECT_EQ(clientes->actions()[0]->text(), QStringLiteral("Visualizar"));
    QAction* graficamente = clientes->actions()[0]->menu()->actions().value(0);
    ASSERT_NE(graficamente, nullptr);
    EXPECT_EQ(graficamente->text(), QStringLiteral("Graficamente"));
    graficamente->trigger();
    EXPECT_EQ(fatias.value(QStringLiteral("Vendas de Maior Valor")),
              QStringList({"Mercado Sol=60", "Loja Lua=30", "Bar Rio=4"}));
    EXPECT_EQ(fatias.value(QStringLiteral("Vendas de Menor Valor")), QStringList({"Casa Mar do Norte Co=6"}));
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
