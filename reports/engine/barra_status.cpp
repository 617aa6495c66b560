#include "reports/engine/barra_status.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include "foundation/relogio.h"

QString DicaDoFoco() {
  const QWidget* foco = QApplication::focusWidget();
  if (!foco) return {};
  QString dica = foco->property("Hint").toString();
  // A hint split into tooltip and status tip: the status tip is its long part.
  if (dica.isEmpty() && !foco->statusTip().isEmpty()) return foco->statusTip().left(250);
  if (dica.isEmpty()) dica = foco->toolTip();
  if (dica.contains(u'|')) dica = dica.section(u'|', 1);
  return dica.left(250);
}

QTimer* LigarBarraStatus(QWidget& form, QLabel* dica, QLabel* data, QLabel* hora) {
  auto* relogio = new QTimer(&form);
  relogio->setObjectName(QStringLiteral("TimerStatus"));
  relogio->setInterval(300);
  auto tique = [&form, dica, data, hora] {
    const QDateTime agora = Relogio::Agora();
    hora->setText(agora.toString(QStringLiteral("hh:mm")));
    data->setText(agora.toString(QStringLiteral("dd-MM-yy")));
    if (form.isActiveWindow()) dica->setText(DicaDoFoco());
  };
  QObject::connect(relogio, &QTimer::timeout, &form, tique);
  tique();
  relogio->start();
  return relogio;
}
