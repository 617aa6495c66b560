#include "testsupport/textos_tela.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>
#include <QWidget>

bool PareceNomeDeCampo(const QString& texto) {
  static const QRegularExpression nome(QStringLiteral("^[A-Za-z]*[a-z][A-Z][A-Za-z0-9]*$"));
  return nome.match(texto).hasMatch();
}

QStringList TitulosComNomeDeCampo(const QTableView& grade) {
  QStringList titulos;
  const QAbstractItemModel* m = grade.model();
  const QHeaderView* h = grade.horizontalHeader();
  if (!m || !h || h->isHidden()) return titulos;
  for (int c = 0; c < m->columnCount(); ++c) {
    if (h->isSectionHidden(c) || h->sectionSize(c) <= 0) continue;
    const QString titulo = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
    if (PareceNomeDeCampo(titulo)) titulos << titulo;
  }
  return titulos;
}

QStringList DicasComBarra(const QWidget& janela) {
  QStringList dicas;
  QList<const QWidget*> controles{&janela};
  for (const QWidget* w : janela.findChildren<QWidget*>()) controles << w;
  for (const QWidget* w : controles)
    if (w->toolTip().contains(u'|')) dicas << w->objectName() + QStringLiteral(": ") + w->toolTip();
  return dicas;
}
