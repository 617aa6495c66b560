#include "shell/rodape.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>

#include "foundation/ui/dica.h"

void ShowHint(QLabel* lRodape) {
  DefinirTratadorDica([rodape = QPointer<QLabel>(lRodape)](const QString& dica) {
    if (rodape) rodape->setText(dica);
  });
}

QLabel* RotuloRodape(QMainWindow& janela, const QString& nome, const QString& dica) {
  if (auto* l = janela.findChild<QLabel*>(nome)) return l;
  auto* l = new QLabel(&janela);
  l->setObjectName(nome);
  l->setToolTip(dica);
  janela.statusBar()->addPermanentWidget(l);
  return l;
}
