#include "finance/treasury/planocontas/graficos_plano_contas.h"

#include <QChart>
#include <QChartView>
#include <QPieSeries>
#include <QPieSlice>
#include <algorithm>

namespace {

std::vector<FatiaPlano> DespesasResumoPlano(const ResultadoPlanoContas& res, int nivel) {
  std::vector<FatiaPlano> despesas;
  for (const LinhaPlanoContas& l : res.linhas)
    if (l.niv == nivel && l.val < Decimal()) despesas.push_back({l.plaCon, l.val});
  return despesas;
}

std::vector<FatiaPlano> DespesasPorCentroPlano(const ResultadoPlanoContas& res) {
  std::vector<FatiaPlano> despesas;
  for (const LinhaPlanoContas& l : res.linhas) {
    if (l.val >= Decimal()) continue;
    auto it = std::find_if(despesas.begin(), despesas.end(), [&l](const FatiaPlano& f) { return f.rotulo == l.cenCus; });
    if (it == despesas.end()) despesas.push_back({l.cenCus, l.val});
    else it->valor += l.val;
  }
  for (FatiaPlano& f : despesas) f.rotulo = f.rotulo.left(20);
  return despesas;
}

// The chart's series of that name (the first when unnamed), made when missing.
QPieSeries& SeriePlano(QChart& grafico, const QString& nome) {
  for (QAbstractSeries* s : grafico.series())
    if (nome.isEmpty() || s->name() == nome)
      if (auto* pizza = qobject_cast<QPieSeries*>(s)) return *pizza;
  auto* pizza = new QPieSeries;
  pizza->setName(nome);
  pizza->setLabelsVisible(false);
  grafico.addSeries(pizza);
  return *pizza;
}

void PreencherPizzaPlano(QChartView& vista, const QString& titulo, const QString& serie,
                         const std::vector<FatiaPlano>& fatias) {
  QChart* grafico = vista.chart();
  grafico->removeAllSeries();
  grafico->setTitle(titulo);
  QPieSeries& pizza = SeriePlano(*grafico, serie);
  for (const FatiaPlano& f : fatias) pizza.append(f.rotulo, (-f.valor).ParaDouble());
}

}  // namespace

DivisaoPizzaPlano DividirPizzaPlano(std::vector<FatiaPlano> despesas) {
  std::stable_sort(despesas.begin(), despesas.end(),
                   [](const FatiaPlano& a, const FatiaPlano& b) { return b.valor < a.valor; });
  Decimal total;
  for (const FatiaPlano& f : despesas) total += f.valor;
  const Decimal decimo = total / Decimal(10);
  DivisaoPizzaPlano divisao;
  Decimal menores;
  for (const FatiaPlano& f : despesas) {
    if (f.valor + menores <= decimo) {
      divisao.maiores.push_back(f);
    } else {
      divisao.menores.push_back(f);
      menores += f.valor;
    }
  }
  return divisao;
}

void DesenharPizzasPlano(QChartView& maiores, QChartView& menores, const ResultadoPlanoContas& res, bool detalhado,
                         int nivel) {
  const DivisaoPizzaPlano d = DividirPizzaPlano(detalhado ? DespesasPorCentroPlano(res) : DespesasResumoPlano(res, nivel));
  const QString serie = detalhado ? QString() : QString::number(nivel);
  PreencherPizzaPlano(maiores, detalhado ? QStringLiteral("Centro de Custo Maiores") : QStringLiteral("Plano de Contas Maiores"),
                      serie, d.maiores);
  PreencherPizzaPlano(menores, detalhado ? QStringLiteral("Centro de Custo Menores") : QStringLiteral("Plano de Contas Menores"),
                      serie, d.menores);
}
