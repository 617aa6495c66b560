#include "foundation/geral/janelas_abertas.h"

#include <QApplication>

#include "foundation/ui/componentes.h"
#include "foundation/ui/form.h"

namespace {
void Acrescentar(QString& nomes, const TForm* f) {
  nomes += QLatin1Char('|') + (f->objectName().isEmpty() ? NomeClasse(f) : f->objectName());
}
}  // namespace

QString NomesJanelasAbertas() {
  QString nomes;
  for (QWidget* janela : QApplication::topLevelWidgets()) {
    if (auto* f = qobject_cast<TForm*>(janela)) Acrescentar(nomes, f);
    for (const TForm* f : janela->findChildren<TForm*>()) Acrescentar(nomes, f);
  }
  return nomes;
}
