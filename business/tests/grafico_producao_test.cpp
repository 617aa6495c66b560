// test-label: gui
// The production chart's items on a small chart built here: day panels
// named by date, one cost-centre lane and one operation lane in each.
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>
#include <memory>

#include "business/grafico_producao.h"
#include "foundation/db/tests/qstring_gtest.h"

namespace {

class GraficoProducao : public ::testing::Test {
protected:
  void SetUp() override {
    grafico = std::make_unique<QWidget>();
    CorGraficoProducao = 0;
  }
  void TearDown() override { CorGraficoProducao = 0; }

  // A day with the lane of cost centre 7 (222 pixels, capacity 8) and the
  // lane of operation 4.
  tCentroCustoGraficoProducao* Dia(const QDate& d, const Decimal& capacidade = Decimal(8)) {
    auto* painel = new QFrame(grafico.get());
    painel->setObjectName("pDat" + d.toString("ddMMyyyy"));
    painel->setGeometry(0, 0, 120, 222);
    auto* faixa = new tCentroCustoGraficoProducao(painel);
    faixa->setObjectName("pPro" + d.toString("ddMMyyyy") + "CodCenCusDes_7");
    faixa->setGeometry(0, 0, 60, 222);
    faixa->CapacidadeDiaria = capacidade;
    faixa->PopupMenu = &menu;
    auto* operacao = new QFrame(painel);
    operacao->setObjectName("pPro" + d.toString("ddMMyyyy") + "OpePro_4");
    operacao->setGeometry(60, 0, 60, 222);
    return faixa;
  }

  static QList<tItemGraficoProducao*> Itens(QWidget* w) {
    return w->findChildren<tItemGraficoProducao*>(Qt::FindDirectChildrenOnly);
  }

  tDadosProducao Dados() const {
    tDadosProducao d;
    d.CodPedPro = 12;
    d.CodCenCus = 7;
    d.CodOpePro = 4;
    d.CodBar = "CAM-1 azul";
    d.Mer = "Camisa";
    d.Cli = "Ana";
    d.CodPed = "300";
    d.Qua = 10;
    d.Tempo = *Decimal::Ler(u"0,5");
    d.NumFicGui = "OS9";
    return d;
  }

  std::unique_ptr<QWidget> grafico;
  QMenu menu;
};

TEST_F(GraficoProducao, VinteHorasDeQuintaDaoOitoOitoEQuatroNaSegunda) {
  const QDate quinta(2024, 3, 7);
  auto* qui = Dia(quinta);
  auto* sex = Dia(quinta.addDays(1));
  auto* seg = Dia(quinta.addDays(4));
  DistribuirItemGraficoProducao(10, "7", "4", Dados(), grafico.get(), quinta, Decimal(20));
  ASSERT_EQ(Itens(qui).size(), 1);
  ASSERT_EQ(Itens(sex).size(), 1);
  ASSERT_EQ(Itens(seg).size(), 1);
  EXPECT_EQ(Itens(qui)[0]->height(), 200);
  EXPECT_EQ(Itens(sex)[0]->height(), 200);
  EXPECT_EQ(Itens(seg)[0]->height(), 100);
  for (auto* faixa : {qui, sex, seg})
    EXPECT_EQ(Itens(faixa)[0]->palette().color(QPalette::Window), QColor(135, 206, 255));
}

TEST_F(GraficoProducao, OitoHorasExatasSaoUmRotuloSemMudarODia) {
  const QDate quinta(2024, 3, 7);
  auto* qui = Dia(quinta);
  auto* sex = Dia(quinta.addDays(1));
  DistribuirItemGraficoProducao(10, "7", "4", Dados(), grafico.get(), quinta, Decimal(8));
  EXPECT_EQ(Itens(qui).size(), 1);
  EXPECT_TRUE(Itens(sex).isEmpty());
  // A second item stacks below the first, in the next colour.
  DistribuirItemGraficoProducao(10, "7", "4", Dados(), grafico.get(), quinta.addDays(1), Decimal(2));
  DistribuirItemGraficoProducao(10, "7", "4", Dados(), grafico.get(), quinta, Decimal(1));
  ASSERT_EQ(Itens(qui).size(), 2);
  EXPECT_EQ(Itens(qui)[1]->y(), 200);
  EXPECT_EQ(Itens(qui)[1]->palette().color(QPalette::Window), QColor(198, 226, 255));
}

TEST_F(GraficoProducao, CapacidadeZeroViraOitoEAlturaPorHora) {
  auto* faixa = Dia(QDate(2024, 3, 7), Decimal());
  auto* item = CriarItemGraficoProducao(faixa, Dados(), Decimal(3));
  EXPECT_EQ(faixa->CapacidadeDiaria, Decimal(8));
  EXPECT_EQ(item->height(), 75);   // (222 - 22) / 8 = 25 pixels an hour
  EXPECT_EQ(item->width(), 60);
  EXPECT_EQ(item->PopupMenu, &menu);
  EXPECT_EQ(item->DadosProducao.NumFicGui, "OS9");
  // The label follows its lane's width (on the screen).
  grafico->show();
  faixa->resize(90, 222);
  EXPECT_EQ(item->width(), 90);
}

TEST_F(GraficoProducao, AlturaArredondaMetadeParaOPar) {
  // 10 pixels an hour: 0.25 h is 2.5 pixels (2), 0.35 h is 3.5 pixels (4).
  auto* faixa = Dia(QDate(2024, 3, 7), Decimal(20));
  EXPECT_EQ(CriarItemGraficoProducao(faixa, Dados(), *Decimal::Ler(u"0,25"))->height(), 2);
  EXPECT_EQ(CriarItemGraficoProducao(faixa, Dados(), *Decimal::Ler(u"0,35"))->height(), 4);
}

TEST_F(GraficoProducao, TextoDicaENomeDoItem) {
  auto* item = CriarItemGraficoProducao(Dia(QDate(2024, 3, 7)), Dados(), Decimal(1));
  const QString esperado = "Referen: CAM-1 azul\n\rProduto: Camisa\n\rCliente: Ana\n\rVenda..: 300 OS: OS9\n\r"
                           "OP: 12 Qtde:10 Tempo: 00:30:00";
  EXPECT_EQ(item->text(), esperado);
  EXPECT_EQ(item->toolTip(), esperado);
  // Any reference makes a name; nothing stops the drawing.
  EXPECT_EQ(item->objectName(), "CodPedPro12CodBarCAM-1 azulOpePro4");
}

TEST_F(GraficoProducao, OItemVinteECincoVoltaAPrimeiraCor) {
  const QDate quinta(2024, 3, 7);
  auto* qui = Dia(quinta);
  for (int i = 0; i < 24; ++i)   // no panel on that day: nothing drawn, the colour moves
    DistribuirItemGraficoProducao(1, "7", "4", Dados(), grafico.get(), QDate(2024, 1, 1), Decimal(1));
  EXPECT_EQ(CorGraficoProducao, 24);
  DistribuirItemGraficoProducao(1, "7", "4", Dados(), grafico.get(), quinta, Decimal(1));
  EXPECT_EQ(CorGraficoProducao, 1);
  ASSERT_EQ(Itens(qui).size(), 1);
  EXPECT_EQ(Itens(qui)[0]->palette().color(QPalette::Window), CorItemGraficoProducao(1));
  EXPECT_EQ(CorItemGraficoProducao(24), QColor(122, 197, 205));
}

TEST_F(GraficoProducao, SemOPrimeiroDiaNadaEhDesenhado) {
  Dia(QDate(2024, 3, 8));
  DistribuirItemGraficoProducao(1, "7", "4", Dados(), grafico.get(), QDate(2024, 3, 7), Decimal(12));
  EXPECT_TRUE(grafico->findChildren<tItemGraficoProducao*>().isEmpty());
  // Nor in a day whose lane is another cost centre's.
  DistribuirItemGraficoProducao(1, "8", "4", Dados(), grafico.get(), QDate(2024, 3, 8), Decimal(2));
  EXPECT_TRUE(grafico->findChildren<tItemGraficoProducao*>().isEmpty());
}

TEST_F(GraficoProducao, DiaLivreEhOPrimeiroComEspacoEGanhaOMarcador) {
  const QDate d(2024, 3, 7);
  Dia(d);                 // an operation lane with nothing in it
  Dia(d.addDays(1));
  Dia(d.addDays(2));
  auto* cheia = grafico->findChild<QWidget*>("pPro08032024OpePro_4");
  (new QFrame(cheia))->setGeometry(0, 0, 60, 222);
  auto* usada = grafico->findChild<QWidget*>("pPro09032024OpePro_4");
  (new QFrame(usada))->setGeometry(0, 0, 60, 180);
  EXPECT_EQ(ProcurarDiaLivreProducao(grafico.get(), "4", Decimal(5), d), d.addDays(2));
  const QList<QFrame*> filhos = usada->findChildren<QFrame*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(filhos.size(), 2);
  QFrame* marcador = filhos[1];
  // 222 / 8 x 5 = 139 wanted, 42 left.
  EXPECT_EQ(marcador->height(), 42);
  EXPECT_EQ(marcador->y(), 180);
  EXPECT_EQ(marcador->toolTip(), "pLiv.Altura: 42");
  EXPECT_EQ(marcador->property("Tag").toInt(), 1);
  EXPECT_EQ(marcador->palette().color(QPalette::Window), QColor(192, 220, 192));
  // Now full: no day left before the chart ends.
  EXPECT_FALSE(ProcurarDiaLivreProducao(grafico.get(), "4", Decimal(5), d).isValid());
  EXPECT_FALSE(ProcurarDiaLivreProducao(grafico.get(), "9", Decimal(5), d).isValid());
}

TEST_F(GraficoProducao, DiaLivreComMarcadorDaAlturaPedida) {
  const QDate d(2024, 3, 7);
  auto* operacao = Dia(d)->parentWidget()->findChild<QWidget*>("pPro07032024OpePro_4");
  (new QFrame(operacao))->setGeometry(0, 0, 60, 22);
  EXPECT_EQ(ProcurarDiaLivreProducao(grafico.get(), "4", *Decimal::Ler(u"2,5"), d), d);
  // 222 / 8 x 2.5 = 69.375: 69
  EXPECT_EQ(operacao->findChildren<QFrame*>(Qt::FindDirectChildrenOnly).last()->height(), 69);
}

// A day built for the chart: its date label above, its lanes side by side
// in the given order with their titles; in a lane 122 high an 8-hour part
// is 80 pixels at 10 hours a day and 100 at 0 (taken as 8).
TEST_F(GraficoProducao, ODiaConstruidoTemRotuloFaixasLadoALadoETitulos) {
  const QDate d(2026, 3, 5);
  QWidget* dia = CriarDiaGraficoProducao(grafico.get(), d, 10, 400, 122,
                                         {{6, "Bordados", Decimal(10)}, {7, "Corte", Decimal(0)}}, &menu);
  EXPECT_EQ(dia->objectName(), "PDAT05032026");
  EXPECT_EQ(dia->geometry(), QRect(0, 50, 400, 122));
  auto* rotulo = grafico->findChild<QLabel*>("lDat05032026");
  ASSERT_NE(rotulo, nullptr);
  EXPECT_EQ(rotulo->text(), "05/03/2026");
  EXPECT_TRUE(rotulo->font().bold());
  QWidget* bordados = FaixaCentroGraficoProducao(grafico.get(), d, 6);
  QWidget* corte = FaixaCentroGraficoProducao(grafico.get(), d, 7);
  ASSERT_NE(bordados, nullptr);
  ASSERT_NE(corte, nullptr);
  EXPECT_EQ(bordados->geometry(), QRect(0, 0, 200, 122));
  EXPECT_EQ(corte->geometry(), QRect(200, 0, 200, 122));
  EXPECT_EQ(FaixaCentroGraficoProducao(grafico.get(), d, 8), nullptr);
  EXPECT_EQ(FaixaCentroGraficoProducao(grafico.get(), d.addDays(1), 6), nullptr);
  tDadosProducao dados;
  EXPECT_EQ(CriarItemGraficoProducao(bordados, dados, Decimal(8))->height(), 80);
  EXPECT_EQ(CriarItemGraficoProducao(corte, dados, Decimal(8))->height(), 100);
}

// A lane has room while more than 6 % of the day is free, its title counted.
TEST_F(GraficoProducao, AFaixaTemEspacoAcimaDeSeisPorCento) {
  const std::pair<int, bool> casos[] = {{0, true}, {71, true}, {72, false}, {78, false}};
  for (const auto& [itens, espaco] : casos) {
    QFrame faixa;
    faixa.resize(60, 100);
    (new QLabel(&faixa))->setGeometry(0, 0, 60, 22);
    if (itens > 0) (new QLabel(&faixa))->setGeometry(0, 22, 60, itens);
    EXPECT_EQ(FaixaComEspacoProducao(&faixa, 100), espaco) << itens;
  }
}

}  // namespace
