#include "shell/rodape.h"

#include <QLabel>
#include <QPointer>

#include "foundation/ui/dica.h"

void ShowHint(QLabel* lRodape) {
  DefinirTratadorDica([rodape = QPointer<QLabel>(lRodape)](const QString& dica) {
    if (rodape) rodape->setText(dica);
  });
}
