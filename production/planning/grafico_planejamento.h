#pragma once
// The chart of the production plan's hours: a line per cost centre over the
// weeks and the weekly limit of hours beside them.
#include <QList>
#include <QString>
#include <QStringList>

class QChart;

inline constexpr int kLimiteHorasSemana = 56;

struct SerieHoras {
  QString nome;
  QList<double> valores;  // one per week
};

// Removes every series and draws one line per cost centre (width 3, the
// first nine colours in order, repeated after them) and the red "Limite"
// (width 8) at the weekly limit; the weeks' titles label the points.
void PlotarGraficoPlanejamento(QChart& grafico, const QStringList& semanas, const QList<SerieHoras>& centros);
