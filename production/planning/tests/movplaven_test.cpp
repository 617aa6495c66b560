// test-label: db
// "Produção > Planejamento da Produção", shown by the installation's menu
// file: the planned pieces per product and week (stored at every change),
// the needs across products and levels, the projected stock from the
// current location, the purchase suggestion and the hours with their chart.
#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QChart>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLineSeries>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPen>
#include <QPushButton>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "foundation/geral/edit_find.h"
#include "foundation/sessao/sessao.h"
#include "production/planning/movplaven.h"
#include "production/planning/tests/banco_relatorios_requisicao.h"
#include "shell/menu_modulos.h"

namespace {

const QStringList kMenuPlaVen = {"Produção", "Planejamento da Produção"};

// Finished A (1) and E (5); A takes 2 B and 1 F, F takes 0.5 G; E takes 1
// B and 1 G.  B has 3 in stock at the current location, minimum 20 and a
// supplier 8 days away; G a supplier at once; F none.  A is cut (1 h) and
// sewn (0.5 h) at "Corte" (efficiency 0.5), F takes 0.25 h at "Costura".
// Planned: A 10 in the week of 02/03 and 5 in that of 16/03, E 4 in the first.
class MovPlaVenForm : public RelatoriosRequisicaoBanco {
protected:
  void SetUp() override {
    RelatoriosRequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    Direito(QStringLiteral("MovPlaVen"), true);
    codEstoque_ = CodEstoqueAtual;
    CodEstoqueAtual = 3;
    QFile f(QDir(PastaSistema).filePath("ini/Vcl.Menus.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Produção\nProdução|Planejamento da Produção\n");
    f.close();
    Preparar(
        "insert into mercador (cod, codbar, mer, uni, codsecmer) values (5, 'EEE', 'Produto E', 'UN', 1), "
        "(6, 'FFF', 'Tecido F', 'M', 2), (7, 'GGG', 'Linha G', 'UN', 2);"
        "update mercador set estmin = 20 where cod = 2;"
        "insert into merfor (codfor, codmer, temche) values (1, 2, 8), (1, 7, 0);"
        "insert into commer (codmermas, codmersla, qua) values (1, 2, 2), (1, 6, 1), (6, 7, 0.5), (5, 2, 1), (5, 7, 1);"
        "insert into opepro (cod, opepro) values (5, 'Cortar'), (6, 'Costurar');"
        "update cencus set efi = 0.5 where cod = 7;"
        "insert into opeprome (codmerpro, codopepro, codcencus, tem) values (1, 5, 7, 1), (1, 6, 7, 0.5), (6, 6, 8, 0.25);"
        "insert into plaven (codmer, dat, qua) values (1, '2026-03-02', 10), (1, '2026-03-16', 5), (5, '2026-03-02', 4)");
  }
  void TearDown() override {
    CodEstoqueAtual = codEstoque_;
    RelatoriosRequisicaoBanco::TearDown();
  }
  // The form opened from its row, consulted over the interval.
  void Planejar(const QString& ini, const QString& fim, const std::function<void(TmovPlaVen&)>& acao) {
    QMainWindow janela;
    auto* area = new QMdiArea;
    QMdiArea* anterior = AreaMdi();
    janela.setCentralWidget(area);
    DefinirAreaMdi(area);
    {
      Despachante despachante(janela);
      QMenuBar* barra = CriarMenuPrincipal(janela);
      AplicarModulosMenu(janela);
      OcultarMenus(*barra);
      FiltrarItensSemFormulario(*barra);
      QAction* item = AcaoDoMenu(*barra, kMenuPlaVen);
      ASSERT_NE(item, nullptr);
      ASSERT_TRUE(item->isVisible());
      item->trigger();
      ASSERT_EQ(area->subWindowList().size(), 1);
      auto* f = qobject_cast<TmovPlaVen*>(area->subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      f->eDatIni->setText(ini);
      f->eDatFin->setText(fim);
      f->Button1->click();
      acao(*f);
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      for (TForm* form : FormulariosDaAplicacao()) delete form;
    }
    DefinirAreaMdi(anterior);
  }
  // Each row as "reference|cell|cell..." (visible columns, trimmed).
  static QStringList Linhas(const QTableWidget* g) {
    QStringList linhas;
    QStringList titulos;
    for (int c = 1; c < g->columnCount(); ++c)
      if (!g->isColumnHidden(c)) titulos << Titulo(g, c);
    linhas << titulos.join(u'|');
    for (int l = 0; l < g->rowCount(); ++l) {
      QStringList celulas;
      for (int c = 1; c < g->columnCount(); ++c)
        if (!g->isColumnHidden(c)) celulas << Celula(g, l, c).trimmed();
      linhas << celulas.join(u'|');
    }
    return linhas;
  }
  int Planejado(int codMer, const char* dat) {
    return Contar(QStringLiteral("select max(qua) from plaven where codmer = %1 and dat = '%2'")
                      .arg(codMer)
                      .arg(dat));
  }
  int codEstoque_ = 0;
};

TEST_F(MovPlaVenForm, NeedsStockSuggestionAndHoursOfThePlan) {
  Planejar("02/03/2026", "16/03/2026", [](TmovPlaVen& f) {
    EXPECT_EQ(Linhas(f.sg), QStringList({"Referência|Produto|02/03/2026|09/03/2026|16/03/2026",
                                         "AAA|Produto A|10||5", "EEE|Produto E|4||"}));
    EXPECT_EQ(Linhas(f.sgNec),
              QStringList({"Referência|Matéria Prima|02/03/2026|09/03/2026|16/03/2026", "BBB|Produto B|24,0000||10,0000",
                           "FFF|Tecido F|10,0000||5,0000", "GGG|Linha G|9,0000||2,5000"}));
    EXPECT_EQ(Linhas(f.sgEst).mid(1), QStringList({"BBB|Produto B|-21,0000|-21,0000|-31,0000",
                                                   "FFF|Tecido F|-10,0000|-10,0000|-15,0000",
                                                   "GGG|Linha G|-9,0000|-9,0000|-11,5000"}));
    // From 05/01 (eight weeks before) to 09/03 and one more column; B's
    // lead of two weeks puts 41 on 16/02 and then only the further 10.
    EXPECT_EQ(Linhas(f.sgSugCom),
              QStringList({"||05/01/2026|12/01/2026|19/01/2026|26/01/2026|02/02/2026|09/02/2026|16/02/2026|23/02/2026|"
                           "02/03/2026|09/03/2026|",
                           "BBB|Produto B|||||||41,0000||10,0000||", "FFF|Tecido F|||||||||||",
                           "GGG|Linha G|||||||||9,0000||2,5000"}));
    EXPECT_EQ(Linhas(f.sgCenCus).mid(1), QStringList({"7|Corte|30,0000||15,0000", "8|Costura|2,5000||1,2500"}));
  });
}

TEST_F(MovPlaVenForm, TheChartShowsEachCostCentreAndTheLimit) {
  Planejar("02/03/2026", "16/03/2026", [](TmovPlaVen& f) {
    const QList<QAbstractSeries*> series = f.grafico->series();
    ASSERT_EQ(series.size(), 3);
    struct Esperada {
      const char* nome;
      QColor cor;
      int largura;
      QList<double> valores;
    } esperadas[] = {{"Corte", Qt::black, 3, {30, 0, 15}},
                     {"Costura", Qt::white, 3, {2.5, 0, 1.25}},
                     {"Limite", Qt::red, 8, {56, 56, 56}}};
    for (int i = 0; i < 3; ++i) {
      auto* s = qobject_cast<QLineSeries*>(series[i]);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->name(), esperadas[i].nome);
      EXPECT_EQ(s->pen().color(), esperadas[i].cor) << i;
      EXPECT_EQ(s->pen().width(), esperadas[i].largura) << i;
      QList<double> valores;
      for (const QPointF& p : s->points()) valores << p.y();
      EXPECT_EQ(valores, esperadas[i].valores) << i;
    }
    EXPECT_TRUE(f.grafico->legend()->isVisible());
    // The weeks' titles label the points.
    const QList<QAbstractAxis*> eixos = f.grafico->axes(Qt::Horizontal);
    ASSERT_EQ(eixos.size(), 1);
    auto* semanas = qobject_cast<QBarCategoryAxis*>(eixos[0]);
    ASSERT_NE(semanas, nullptr);
    EXPECT_EQ(semanas->categories(), QStringList({"02/03/2026", "09/03/2026", "16/03/2026"}));
  });
}

TEST_F(MovPlaVenForm, TypedPiecesAreStoredAtOnce) {
  struct Caso {
    const char* texto;
    std::optional<int> esperado;  // none: no row
  } casos[] = {{"7", 7}, {"0", 0}, {"-2", -2}, {"", {}}, {"abc", {}}, {"1,5", {}}, {"12", 12}};
  Planejar("02/03/2026", "16/03/2026", [&](TmovPlaVen& f) {
    for (const Caso& c : casos) {
      // E in the week of 09/03 (row 1, first week at column 5).
      DefinirCelula(f.sg, 1, 6, QString::fromUtf8(c.texto));
      EXPECT_EQ(Contar("select count(*) from plaven where codmer = 5 and dat = '2026-03-09'"), c.esperado ? 1 : 0)
          << c.texto;
      if (c.esperado) EXPECT_EQ(Planejado(5, "2026-03-09"), *c.esperado) << c.texto;
    }
    // The other weeks and products keep what they had.
    EXPECT_EQ(Planejado(1, "2026-03-02"), 10);
  });
}

TEST_F(MovPlaVenForm, TheIntervalGivesTheWeekColumns) {
  struct Caso {
    const char *ini, *fim;
    QStringList titulos;
  } casos[] = {{"02/03/2026", "02/03/2026", {"02/03/2026"}},
               {"02/03/2026", "16/03/2026", {"02/03/2026", "09/03/2026", "16/03/2026"}}};
  for (const Caso& c : casos)
    Planejar(c.ini, c.fim, [&](TmovPlaVen& f) {
      QStringList titulos;
      for (int col = 5; col < f.sg->columnCount(); ++col) titulos << Titulo(f.sg, col);
      EXPECT_EQ(titulos, c.titulos) << c.fim;
    });
}

TEST_F(MovPlaVenForm, TheRowIsHiddenUnlessTheMenuFileShowsIt) {
  QFile f(QDir(PastaSistema).filePath("ini/Vcl.Menus.ini"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("Produção\n");
  f.close();
  QMainWindow janela;
  Despachante despachante(janela);
  QMenuBar* barra = CriarMenuPrincipal(janela);
  AplicarModulosMenu(janela);
  OcultarMenus(*barra);
  FiltrarItensSemFormulario(*barra);
  QAction* item = AcaoDoMenu(*barra, kMenuPlaVen);
  EXPECT_TRUE(item == nullptr || !item->isVisible());
}

}  // namespace
