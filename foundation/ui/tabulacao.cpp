#include "foundation/ui/tabulacao.h"

#include <QWidget>
#include <algorithm>
#include <vector>

#include "foundation/ui/componentes.h"

namespace {
bool Ordenavel(const QWidget* w) {
  const QString classe = NomeClasse(w);
  return classe.contains(QLatin1String("Edit")) || classe.contains(QLatin1String("Radi")) ||
         classe.contains(QLatin1String("Memo"));
}

std::vector<QWidget*> ControlesOrdenaveis(QWidget* container) {
  std::vector<QWidget*> controles;
  for (QObject* o : container->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && Ordenavel(w)) controles.push_back(w);
  // Stable: controls at the same place keep the order in which they were made.
  std::stable_sort(controles.begin(), controles.end(), [](const QWidget* a, const QWidget* b) {
    return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
  });
  return controles;
}

// The first widget of the container in the window's focus chain.
QWidget* PrimeiroDoContainer(QWidget* container) {
  QWidget* inicio = container->window();
  for (QWidget* w = inicio->nextInFocusChain(); w && w != inicio; w = w->nextInFocusChain())
    if (container->isAncestorOf(w)) return w;
  return nullptr;
}
}  // namespace

void OrdenarTabulacao(QWidget* container) {
  if (!container) return;
  const std::vector<QWidget*> controles = ControlesOrdenaveis(container);
  if (controles.empty()) return;
  QWidget* primeiro = PrimeiroDoContainer(container);
  if (primeiro && primeiro != controles.front()) {
    QWidget* antes = primeiro->previousInFocusChain();
    if (antes != controles.front()) QWidget::setTabOrder(antes, controles.front());
  }
  for (size_t i = 1; i < controles.size(); ++i) QWidget::setTabOrder(controles[i - 1], controles[i]);
}
