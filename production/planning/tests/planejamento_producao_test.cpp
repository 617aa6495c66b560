// The plan's computations over small data: the weeks of an interval, the
// suggestion placed back by the lead time, the running suggestion covering
// only the further shortfall, and hours divided by the efficiency.
#include <gtest/gtest.h>

#include "production/planning/explosao_composicao.h"
#include "production/planning/planejamento_producao.h"

namespace {

const QDate kInicio(2026, 3, 2);

TEST(PlanejamentoProducao, WeeksOfTheInterval) {
  struct Caso {
    int dias;
    QList<int> esperadas;  // days after the start
  } casos[] = {{0, {0}}, {6, {0}}, {7, {0, 7}}, {14, {0, 7, 14}}, {-1, {}}};
  for (const Caso& c : casos) {
    QList<int> dias;
    for (const QDate& d : SemanasPlanejamento(kInicio, kInicio.addDays(c.dias))) dias << int(kInicio.daysTo(d));
    EXPECT_EQ(dias, c.esperadas) << c.dias;
  }
  EXPECT_TRUE(SemanasPlanejamento(QDate(), kInicio).isEmpty());
}

// Product 1 takes 1 of material 2, planned 10 in the first week; the
// material has no stock and a minimum of 0, so 10 must be bought.
TEST(PlanejamentoProducao, TheSuggestionMovesBackByTheLeadTime) {
  struct Caso {
    int temChe, coluna;  // the suggestion column (0 = first date - 56 days)
  } casos[] = {{0, 8}, {1, 7}, {7, 7}, {8, 6}, {14, 6}, {15, 5}, {56, 0}, {63, 0}};
  for (const Caso& c : casos) {
    Composicoes comp;
    comp.Adicionar({1, 2, Decimal(1), {}, "A", "Produto A", "B", "Material B"});
    DadosPlanejamento d;
    d.semanas = {kInicio}, d.fim = kInicio, d.composicoes = &comp;
    d.produtos = {{1, "A", "Produto A", {}, {}}};
    d.planejado.insert({1, kInicio}, 10);
    d.materiais.insert(2, {Decimal(), Decimal(), c.temChe});
    const ResultadoPlanejamento r = CalcularPlanejamento(d, "dd/MM/yyyy");
    ASSERT_EQ(r.sugestao.size(), 1u);
    for (size_t col = 0; col < r.sugestao[0].celulas.size(); ++col)
      EXPECT_EQ(r.sugestao[0].celulas[col].has_value(), int(col) == c.coluna) << c.temChe << " col " << col;
    EXPECT_EQ(r.sugestao[0].celulas[size_t(c.coluna)].value_or(Decimal()), Decimal(10)) << c.temChe;
  }
}

TEST(PlanejamentoProducao, StockSuggestionAndHoursWeekByWeek) {
  Composicoes comp;
  comp.Adicionar({1, 2, Decimal(2), {}, "A", "Produto A", "B", "Material B"});
  DadosPlanejamento d;
  const QDate fim = kInicio.addDays(14);
  d.semanas = SemanasPlanejamento(kInicio, fim), d.fim = fim, d.composicoes = &comp;
  d.produtos = {{1, "A", "Produto A", {}, {}}};
  d.planejado.insert({1, kInicio}, 5);
  d.planejado.insert({1, kInicio.addDays(14)}, 3);
  // Stock 4, minimum 10: week 0 needs 10 (stock -6, buy 16); week 1 nothing
  // more; week 2 needs 6 (stock -12, buy only the further 6).
  d.materiais.insert(2, {Decimal(4), Decimal(10), 0});
  // Two operations of centre 7 (efficiency 0.5) and one of centre 8 (0: as 1).
  d.operacoes[1] = {{7, Decimal(1)}, {7, *Decimal::LerSimples(u"0.5")}, {8, Decimal(2)}};
  d.centros.insert(7, {"Corte", *Decimal::LerSimples(u"0.5")});
  d.centros.insert(8, {"Costura", Decimal()});
  const ResultadoPlanejamento r = CalcularPlanejamento(d, "dd/MM/yyyy");
  const auto texto = [](const LinhaPlanejamento& l) {
    QStringList s;
    for (const auto& c : l.celulas) s << (c ? c->TextoSimples() : QString("-"));
    return s.join(' ');
  };
  ASSERT_EQ(r.estoque.size(), 1u);
  EXPECT_EQ(texto(r.necessidade[0]), "10 - 6");
  EXPECT_EQ(texto(r.estoque[0]), "-6 -6 -12");
  EXPECT_EQ(texto(r.sugestao[0]), "- - - - - - - - 16 - 6");
  EXPECT_EQ(r.titulosSugestao.first(), "05/01/2026");
  EXPECT_EQ(r.titulosSugestao.size(), 11);
  EXPECT_EQ(r.titulosSugestao.last(), "");
  ASSERT_EQ(r.horas.size(), 2u);
  EXPECT_EQ(r.horas[0].nome, "Corte");
  EXPECT_EQ(texto(r.horas[0]), "15 - 9");
  EXPECT_EQ(texto(r.horas[1]), "10 - 6");
}

}  // namespace
