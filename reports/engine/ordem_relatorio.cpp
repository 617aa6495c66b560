#include "reports/engine/ordem_relatorio.h"

#include <QListWidget>
#include <QPushButton>

#include "foundation/ui/listas.h"

QStringList ClausulaOrdemRelatorio(const QListWidget* lista) {
  if (!lista || lista->count() == 0) return {};
  QStringList r{QStringLiteral("order by")};
  for (int i = 0; i < lista->count(); ++i)
    r << QStringLiteral(",") + lista->item(i)->data(Qt::UserRole).toString().section(u'|', 0, 0);
  r[1].remove(0, 1);
  return r;
}

void PrepararOrdemRelatorio(QListWidget* lista, const QStringList& itens, QPushButton* sobe, QPushButton* desce) {
  lista->clear();
  for (const QString& o : itens) {
    auto* item = new QListWidgetItem(o.section(u'|', 1), lista);
    item->setData(Qt::UserRole, o);
  }
  sobe->setToolTip(QStringLiteral("Move para cima"));
  desce->setToolTip(QStringLiteral("Move para baixo"));
  QObject::connect(sobe, &QPushButton::clicked, lista, [lista] { MoverItemLista(lista, 1); });
  QObject::connect(desce, &QPushButton::clicked, lista, [lista] { MoverItemLista(lista, 2); });
  SelecionarItemLista(lista, 0);
}
