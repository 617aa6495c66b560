#include "production/planning/grafico_planejamento.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

namespace {

const QColor kCoresCentros[] = {Qt::black,           Qt::white,           Qt::red,
                                QColor(128, 0, 128), Qt::blue,            QColor(0, 128, 0),
                                QColor(0, 128, 128), QColor(255, 255, 0), QColor(0, 255, 0)};

QLineSeries* LinhaGraficoPlanejamento(const QString& nome, const QColor& cor, int largura, const QList<double>& valores) {
  auto* s = new QLineSeries;
  s->setName(nome);
  QPen pen(cor);
  pen.setWidth(largura);
  s->setPen(pen);
  for (int i = 0; i < valores.size(); ++i) s->append(i, valores[i]);
  return s;
}

}  // namespace

void PlotarGraficoPlanejamento(QChart& grafico, const QStringList& semanas, const QList<SerieHoras>& centros) {
  grafico.removeAllSeries();
  for (QAbstractAxis* eixo : grafico.axes()) {
    grafico.removeAxis(eixo);
    delete eixo;
  }
  auto* eixoX = new QBarCategoryAxis;
  eixoX->append(semanas);
  auto* eixoY = new QValueAxis;
  grafico.addAxis(eixoX, Qt::AlignBottom);
  grafico.addAxis(eixoY, Qt::AlignLeft);
  QList<QLineSeries*> series;
  for (int i = 0; i < centros.size(); ++i)
    series << LinhaGraficoPlanejamento(centros[i].nome, kCoresCentros[i % std::size(kCoresCentros)], 3, centros[i].valores);
  series << LinhaGraficoPlanejamento(QStringLiteral("Limite"), Qt::red, 8, QList<double>(semanas.size(), kLimiteHorasSemana));
  double maximo = kLimiteHorasSemana;
  for (QLineSeries* s : series) {
    grafico.addSeries(s);
    s->attachAxis(eixoX);
    s->attachAxis(eixoY);
    for (const QPointF& p : s->points()) maximo = std::max(maximo, p.y());
  }
  eixoY->setRange(0, maximo * 1.1);
  grafico.legend()->setVisible(true);
}
