#include "app/janela_principal.h"

#include <QMdiArea>

#include "foundation/ui/form.h"

JanelaPrincipal::JanelaPrincipal(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this)) {
  setObjectName("fMenPri");
  setWindowTitle(QStringLiteral("Zelkor NORVEL"));
  setCentralWidget(area_);
  DefinirAreaMdi(area_);  // forms open here
  resize(1024, 700);
}
